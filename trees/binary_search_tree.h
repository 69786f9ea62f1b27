// What the binary search trees share, the integer one (search_tree.h), the character one
// (char_search_tree.h) and the word dictionary's (searching/word_tree.h): a new leaf, the plain
// insertion and the inorder print, for any node record with a key `data` and the links `left`
// and `right`, and the relinking that deletion needs, for any node with those two links.
#pragma once

#include <cstdio>

#include "common/allocate.h"
#include "pictures/picture.h"

namespace jaryo::binary_search_tree {

// Returns a new leaf holding `x`, with no children. The node comes from allocate_record; the
// tree's owner frees it.
template <typename Node>
Node* make_search_leaf(decltype(Node::data) x) {
    Node* node = allocate_record<Node>();
    node->data = x;
    node->left = nullptr;
    node->right = nullptr;
    JARYO_PICTURE(mark_element(node, Mark::added));
    return node;
}

// Inserts `x` as a new leaf below `root` and returns the root of the grown tree (the new node
// when `root` is null): smaller keys go left, larger keys right. A key that is already there
// prints "\n 이미 같은 키가 있습니다! \n" and changes nothing. The new node comes from
// allocate_record; the tree's owner frees it.
template <typename Node>
Node* insert_search_node(Node* root, decltype(Node::data) x) {
    if (root == nullptr) return make_search_leaf<Node>(x);
    if (x < root->data) {
        root->left = insert_search_node(root->left, x);  // the left subtree, grown, hangs here again
    } else if (x > root->data) {
        root->right = insert_search_node(root->right, x);
    } else {
        std::printf("\n 이미 같은 키가 있습니다! \n");
    }
    return root;
}

// Prints every key of the tree in ascending order, each with KeyFormat, a printf format of
// the program's own that takes one key; the compiler checks it against the key's type:
//
//   constexpr char kKeyFormat[] = "_%d ";  // avl_vs_bst: _50 _60 _70
//   display_inorder<kKeyFormat>(root);
//
//   constexpr char kSortedKey[] = "%d ";   // tree_sort: 2 8 10
//   display_inorder<kSortedKey>(root);
//
// The format must have static storage, as these have. Prints nothing for an empty tree.
template <const char* KeyFormat, typename Node>
void display_inorder(const Node* root) {
    if (root == nullptr) return;
    display_inorder<KeyFormat>(root->left);
    std::printf(KeyFormat, root->data);
    display_inorder<KeyFormat>(root->right);
}

// Puts `child` (a subtree, or null) in the place of `node` below `parent`, or at the root
// through `root_ref` when `node` has no parent. `node` itself is neither changed nor freed.
template <typename Node>
void replace_child(Node** root_ref, Node* parent, const Node* node, Node* child) {
    if (parent == nullptr) {
        *root_ref = child;  // the node was the root
    } else if (parent->left == node) {
        parent->left = child;
    } else {
        parent->right = child;
    }
}

#ifdef JARYO_DRAWING
// The deepest level of a tree that its picture shows. A picture holds a few thousand shapes,
// and keys inserted in sorted order make a chain as deep as the tree is large: the drawing
// stops there rather than go as deep as such a chain.
inline constexpr int kDeepestDrawnLevel = 1000;

// Draws the tree below `node` (at `level`, 1 for the root), parents before their children,
// each node drawn by draw_one(picture, node) with dot::draw_tree_node and its own texts.
template <typename Node, typename DrawOne>
void draw_search_subtree(dot::Picture* picture, const Node* node, DrawOne draw_one, int level = 1) {
    if (node == nullptr || level > kDeepestDrawnLevel) return;
    draw_one(picture, node);
    draw_search_subtree(picture, node->left, draw_one, level + 1);
    draw_search_subtree(picture, node->right, draw_one, level + 1);
}

// Draws a search tree's picture, named by `caption`: the pointer root, then the tree below it
// as draw_search_subtree does; the nodes a search passed are named in the legend.
template <typename Node, typename DrawOne>
void draw_search_tree_from_root(dot::Picture* picture, const char* caption, const Node* root,
                                DrawOne draw_one) {
    dot::set_caption(picture, caption);
    dot::lay_out_top_down(picture);
    dot::name_mark(picture, dot::Mark::compared, "탐색한 노드");
    dot::draw_pointer(picture, "root", root);
    draw_search_subtree(picture, root, draw_one);
}
#endif

}  // namespace jaryo::binary_search_tree

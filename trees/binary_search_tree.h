// What the binary search trees share, the integer one (search_tree.h), the character one
// (char_search_tree.h) and the word dictionary's (searching/word_tree.h): a new leaf, the plain
// insertion and the inorder print, for any node record with a key `data` and the links `left`
// and `right`, and the relinking that deletion needs, for any node with those two links.
#pragma once

#include <cstdio>

#include "common/allocate.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "trees/binary_search_tree_draw.h"
#endif

namespace jaryo::binary_search_tree {

// Returns a new leaf holding `x`, with no children. The node comes from allocate_record; the
// tree's owner frees it.
template <typename Node>
Node* make_search_leaf(decltype(Node::data) x) {
    Node* node = allocate_record<Node>();
    node->data = x;
    node->left = nullptr;
    node->right = nullptr;
    JARYO_PICTURE(leaf_made(node));
    return node;
}

// Inserts `x` as a new leaf below `root` and returns the root of the grown tree (the new node
// when `root` is null): smaller keys go left, larger keys right. A key that is already there
// prints "\n 이미 같은 키가 있습니다! \n" and changes nothing. The new node comes from
// allocate_record; the tree's owner frees it. This insertion and display_inorder recurse once
// a level, which is bounded here: a tree of byte keys holds at most 256 of them, and the
// integer trees only their programs' sample keys. The word dictionary, which grows from what
// is typed, walks its tree in loops instead (searching/word_tree.cpp).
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

}  // namespace jaryo::binary_search_tree

// The pictures of the binary search tree (trees/binary_search_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/binary_search_tree.h"

namespace jaryo::binary_search_tree {

// The deepest level of a tree that its picture shows. A picture holds a few thousand shapes,
// and keys inserted in sorted order make a chain as deep as the tree is large: the drawing
// stops there rather than go as deep as such a chain.
inline constexpr int kDeepestDrawnLevel = 1000;

// The event of make_search_leaf: `node` is the new leaf, marked added for the next picture.
template <typename Node>
void leaf_made(const Node* node) {
    dot::mark_element(node, dot::Mark::added);
}

// Draws the tree below `node` (at `level`, 1 for the root), parents before their children,
// each node drawn by draw_one(picture, node) with dot::draw_tree_node and its own texts.
template <typename Node, typename DrawOne>
void draw_search_subtree(dot::Picture* picture, const Node* node, DrawOne draw_one, int level = 1) {
    if (node == nullptr || level > kDeepestDrawnLevel) return;
    draw_one(picture, node);
    draw_search_subtree(picture, node->left, draw_one, level + 1);
    draw_search_subtree(picture, node->right, draw_one, level + 1);
}

// Draws a search tree's picture, named by `caption`: the pointer `pointer` (root), then the tree
// below it as draw_search_subtree does; the nodes a search passed are named in the legend.
template <typename Node, typename DrawOne>
void draw_search_tree_from_root(dot::Picture* picture, const char* caption, const Node* root,
                                DrawOne draw_one, const char* pointer = "root") {
    dot::set_caption(picture, caption);
    dot::lay_out_top_down(picture);
    dot::name_mark(picture, dot::Mark::compared, "탐색한 노드");
    dot::draw_pointer(picture, pointer, root);
    draw_search_subtree(picture, root, draw_one);
}

// Whether a search passed `node` (marked compared) or found it (marked found).
template <typename Node>
bool on_search_path(const Node* node) {
    if (node == nullptr) return false;
    const dot::Mark mark = dot::mark_of(node);
    return mark == dot::Mark::compared || mark == dot::Mark::found;
}

// The path the last search marked, from the root down: the keys of the nodes it passed, each
// written by key_text(node, text, room), joined by " → " into `path` (CP949). Returns how many
// nodes it passed; *found is the node it found, or null. No node marked: 0 and an empty path.
template <typename Node, typename KeyText>
int marked_search_path(const Node* root, KeyText key_text, char* path, int room, const Node** found) {
    int count = 0;
    int used = 0;
    path[0] = '\0';
    *found = nullptr;
    for (const Node* node = root; on_search_path(node);
         node = on_search_path(node->left) ? node->left : node->right) {
        char key[32];
        key_text(node, key, static_cast<int>(sizeof key));
        if (used < room) used += std::snprintf(path + used, room - used, "%s%s", count > 0 ? " → " : "", key);
        count++;
        if (dot::mark_of(node) == dot::Mark::found) {
            *found = node;
            break;
        }
    }
    return count;
}

}  // namespace jaryo::binary_search_tree

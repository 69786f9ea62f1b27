// The pictures of the binary search tree (trees/binary_search_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/binary_search_tree.h"

namespace jaryo::binary_search_tree {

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

}  // namespace jaryo::binary_search_tree

// The pictures of the character search tree (trees/char_search_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/char_search_tree.h"

namespace jaryo::char_search_tree {

// Draws the tree from the pointer `root`: each node as left | key | right, with the nodes just
// inserted, deleted, or passed and found by a search marked.
void draw_char_tree(dot::Picture* picture, const BstNode* root);

}  // namespace jaryo::char_search_tree

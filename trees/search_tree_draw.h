// The pictures of the search tree (trees/search_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/search_tree.h"

namespace jaryo::search_tree {

// Draws the tree from the pointer `root`: each node as left | key | right; a search's path
// and the node it found are marked.
void draw_search_tree(dot::Picture* picture, const SearchNode* root);

}  // namespace jaryo::search_tree

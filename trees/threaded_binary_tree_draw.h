// The pictures of the threaded binary tree (trees/threaded_binary_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/threaded_binary_tree.h"

namespace jaryo::threaded_binary_tree {

// Draws the tree from the pointer `root`, its right threads as dashed arrows to the inorder
// successors they lead to.
void draw_threaded_tree(dot::Picture* picture, const ThreadedNode* root);

}  // namespace jaryo::threaded_binary_tree

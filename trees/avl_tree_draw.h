// The pictures of the AVL tree (trees/avl_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/avl_tree.h"

namespace jaryo::avl_tree {

// Draws the AVL tree from the pointer root_AVL and the plain search tree from root_BST side by
// side (either may be empty), each node with its balance factor under its key.
void draw_avl_and_bst(dot::Picture* picture, const SearchNode* root_AVL, const SearchNode* root_BST);

}  // namespace jaryo::avl_tree

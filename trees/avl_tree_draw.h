// The pictures of the AVL tree (trees/avl_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/avl_tree.h"

namespace jaryo::avl_tree {

// Draws the AVL tree from the pointer root_AVL and the plain search tree from root_BST side by
// side (either may be empty), each node with its balance factor under its key. After an
// insertion the new node is marked and the caption names it and the tree; in the AVL tree the
// nodes a rotation turned are marked compared and the caption names the rotation (LL, RR, LR,
// RL), the node where the balance broke and the node that rose.
void draw_avl_and_bst(dot::Picture* picture, const SearchNode* root_AVL, const SearchNode* root_BST);

// Notes a single rotation at `parent` that raised its child `child` on side `side` ('L': the
// left child, as rotate_ll does; 'R': the right one), for the next picture. A double rotation
// is noted as its two single ones.
void note_rotation(char side, const SearchNode* parent, const SearchNode* child);

}  // namespace jaryo::avl_tree

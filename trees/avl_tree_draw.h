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

// The event of avl_vs_bst's main: a tree has just been printed in order; takes the picture of
// both trees.
void printed(const SearchNode* root_AVL, const SearchNode* root_BST);

// The program's two trees, held by the pointers *root_AVL and *root_BST: from now on each
// insertion into either takes a picture of both, and an AVL insertion that breaks the balance
// takes one more before its rotation. Null pointers end that.
void planted(SearchNode* const* root_AVL, SearchNode* const* root_BST);

// The events of an insertion: rebalance measured `balance` at `node`; a single rotation at
// `parent` is about to raise its child `child` (a double rotation is two of them); `x` has gone
// into the subtree held by *root_ref, balanced again.
void balance_checked(const SearchNode* node, int balance);
void rotated(const SearchNode* parent, const SearchNode* child);
void inserted(SearchNode* const* root_ref, int x);

}  // namespace jaryo::avl_tree

// The pictures of the binary tree (trees/binary_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/binary_tree.h"

namespace jaryo::binary_tree {

// The three walks, for their pictures.
enum class Walk { preorder, inorder, postorder };

// Draws the tree from the pointer `root`, each node with the number of its visit in `walk`
// under its character.
void draw_walk(dot::Picture* picture, const BinTreeNode* root, Walk walk);

// The event of tree_traversal's main: the tree from `root` has just been printed in `walk`;
// takes its picture.
void walked(const BinTreeNode* root, Walk walk);

}  // namespace jaryo::binary_tree

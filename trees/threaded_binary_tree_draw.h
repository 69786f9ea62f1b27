// The pictures of the threaded binary tree (trees/threaded_binary_tree.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/threaded_binary_tree.h"

namespace jaryo::threaded_binary_tree {

// Draws the tree from the pointer `root`, its threads dashed, each node with its place in
// inorder under it once the walk has printed it: the walk's steps up to `at`, which is marked
// found and the nodes printed before it settled; the caption says how the walk came to it, by a
// thread or down a right subtree. Null `at`: the finished walk, every node numbered.
void draw_threaded_walk(dot::Picture* picture, const ThreadedNode* root, const ThreadedNode* at);

// Draws the tree after its walk: draw_threaded_walk with the walk finished.
void draw_threaded_tree(dot::Picture* picture, const ThreadedNode* root);

// The event of threaded_inorder's step: `node` of the tree from `root` has just been printed;
// takes the step's picture.
void visited(const ThreadedNode* root, const ThreadedNode* node);

// The event of threaded_inorder's end: the walk of the tree from `root` is over; takes its
// picture.
void walked(const ThreadedNode* root);

}  // namespace jaryo::threaded_binary_tree

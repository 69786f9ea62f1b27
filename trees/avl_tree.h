// An AVL tree on the nodes of the integer search tree: after every insertion each node on
// the path back up is measured and, when one side is more than one level higher, rotated.
// Heights are measured from scratch each time; the nodes hold only their key and links.
#pragma once

#include "trees/search_tree.h"

namespace jaryo::avl_tree {

using search_tree::SearchNode;  // the AVL tree grows on the search tree's nodes

// The number of levels of the tree: 0 for an empty tree, 1 for a leaf.
int tree_height(const SearchNode* node);

// The height of the left subtree minus that of the right one; 0 for an empty tree.
int balance_factor(const SearchNode* node);

// The four rotations. Each takes the root of a subtree that leans the way its name says and
// returns the new root of that subtree; the caller hangs it where the old root hung.
SearchNode* rotate_ll(SearchNode* parent);  // the left child rises
SearchNode* rotate_rr(SearchNode* parent);  // the right child rises
SearchNode* rotate_lr(SearchNode* parent);  // the left child's right child rises, in two steps
SearchNode* rotate_rl(SearchNode* parent);  // the right child's left child rises, in two steps

// Repairs the one node *root_ref with the rotation its balance asks for, or leaves it, and
// stores the subtree's new root through root_ref and returns it.
SearchNode* rebalance(SearchNode** root_ref);

// Inserts `x` below *root_ref, rebalancing each node on the way back up, and stores the new
// subtree root through root_ref and returns it. A key that is already there prints
// "\n 이미 같은 키가 있습니다! \n" and ends the process with status 1. The new node comes
// from allocate_record and is never freed.
SearchNode* insert_avl_node(SearchNode** root_ref, int x);

}  // namespace jaryo::avl_tree

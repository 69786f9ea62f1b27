// A binary search tree of single-byte keys, grown, pruned and searched from a menu. Its
// inorder print is display_inorder of binary_search_tree.h, in the program's key format.
#pragma once

#include "trees/binary_search_tree.h"

namespace jaryo::char_search_tree {

// One node. The key is a signed byte on every platform, so a byte at or above 0x80 (the first
// byte of a Korean character) sorts before every ASCII character.
struct BstNode {
    signed char data;
    BstNode* left;   // keys smaller than data, or null
    BstNode* right;  // keys larger than data, or null
};

// Inserts `x` into the tree below `root` as insert_search_node does and returns the root of
// the grown tree (the new node when `root` is null). A key that is already there prints
// "\n 이미 같은 키가 있습니다! \n" and changes nothing. delete_bst_node frees the node.
BstNode* insert_bst_node(BstNode* root, signed char x);

// Returns the node holding `x`, or null after printing "\n 찾는 키가 없습니다!" when the key
// is not in the tree.
BstNode* search_bst(BstNode* root, signed char x);

// Removes the node holding `x` from the tree whose root pointer is *root_ref and frees one
// node. A node with two children takes over the key of its inorder predecessor, the largest
// key on its left, whose node is the one freed. An absent key prints
// "\n 찾는 키가 이진 트리에 없습니다!!" and changes nothing.
void delete_bst_node(BstNode** root_ref, signed char x);

}  // namespace jaryo::char_search_tree

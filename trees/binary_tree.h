// A binary tree of single characters linked by hand, and its three depth-first walks.
#pragma once

namespace jaryo::binary_tree {

// One node: its character and its two children.
struct BinTreeNode {
    char data;
    BinTreeNode* left;   // left child, or null
    BinTreeNode* right;  // right child, or null
};

// Returns a new node holding `data` with the given children (either may be null). The node
// comes from allocate_record and is never freed.
BinTreeNode* make_tree_node(char data, BinTreeNode* left, BinTreeNode* right);

// Prints every character of the tree with "%c", no separator and no line break: the node
// before its subtrees (preorder), between them (inorder) or after them (postorder). An empty
// tree prints nothing.
void preorder(const BinTreeNode* root);
void inorder(const BinTreeNode* root);
void postorder(const BinTreeNode* root);

}  // namespace jaryo::binary_tree

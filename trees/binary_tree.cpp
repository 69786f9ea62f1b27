// A binary tree of single characters and its three walks (see binary_tree.h).
#include "trees/binary_tree.h"

#include <cstdio>

#include "common/allocate.h"

namespace jaryo::binary_tree {

// Stores the child pointers as given, without copying the subtrees, so a tree can be built from
// its leaves upward.
BinTreeNode* make_tree_node(char data, BinTreeNode* left, BinTreeNode* right) {
    BinTreeNode* node = allocate_record<BinTreeNode>();
    node->data = data;
    node->left = left;
    node->right = right;
    return node;
}

void preorder(const BinTreeNode* root) {
    // A null child ends the recursion, so a leaf needs no case of its own.
    if (root == nullptr) return;
    std::printf("%c", root->data);
    preorder(root->left);
    preorder(root->right);
}

void inorder(const BinTreeNode* root) {
    if (root == nullptr) return;
    inorder(root->left);
    std::printf("%c", root->data);
    inorder(root->right);
}

void postorder(const BinTreeNode* root) {
    if (root == nullptr) return;
    postorder(root->left);
    postorder(root->right);
    // For a root A with children B and C this gives BCA, against ABC in preorder and BAC in
    // inorder.
    std::printf("%c", root->data);
}

}  // namespace jaryo::binary_tree

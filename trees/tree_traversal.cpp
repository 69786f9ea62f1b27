// tree_traversal: the expression A*B-C/D held in a binary tree, operators in the inner nodes
// and operands in the leaves, printed by the preorder, inorder and postorder walks.
//
// Run it with ./run tree_traversal. Its trace:
//   preorder : -*AB/CD
//   inorder : A*B-C/D
//   postorder : AB*CD/-
#include <cstdio>

#include "trees/binary_tree.h"

int main() {
    BinTreeNode* n7 = make_tree_node('D', nullptr, nullptr);
    BinTreeNode* n6 = make_tree_node('C', nullptr, nullptr);
    BinTreeNode* n5 = make_tree_node('B', nullptr, nullptr);
    BinTreeNode* n4 = make_tree_node('A', nullptr, nullptr);
    BinTreeNode* n3 = make_tree_node('/', n6, n7);
    BinTreeNode* n2 = make_tree_node('*', n4, n5);
    BinTreeNode* n1 = make_tree_node('-', n2, n3);  // the root

    std::printf("\n preorder : ");
    preorder(n1);
    std::printf("\n inorder : ");
    inorder(n1);
    std::printf("\n postorder : ");
    postorder(n1);

    std::getchar();
    return 0;
}

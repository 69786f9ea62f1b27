// tree_traversal: the expression A*B-C/D held in a binary tree, operators in the inner nodes
// and operands in the leaves, printed by the preorder, inorder and postorder walks.
//
// Run it with ./run tree_traversal. Its trace:
//
//    preorder : -*AB/CD
//    inorder : A*B-C/D
//    postorder : AB*CD/-
#include <cstdio>

#include "pictures/picture.h"
#include "trees/binary_tree.h"
#ifdef JARYO_DRAWING
#include "trees/binary_tree_draw.h"
#endif

using namespace jaryo::binary_tree;

int main() {
    BinTreeNode* d = make_tree_node('D', nullptr, nullptr);
    BinTreeNode* c = make_tree_node('C', nullptr, nullptr);
    BinTreeNode* b = make_tree_node('B', nullptr, nullptr);
    BinTreeNode* a = make_tree_node('A', nullptr, nullptr);
    BinTreeNode* divide = make_tree_node('/', c, d);
    BinTreeNode* times = make_tree_node('*', a, b);
    BinTreeNode* root = make_tree_node('-', times, divide);  // A*B - C/D

    std::printf("\n preorder : ");
    preorder(root);
    JARYO_PICTURE(walked(root, Walk::preorder));
    std::printf("\n inorder : ");
    inorder(root);
    JARYO_PICTURE(walked(root, Walk::inorder));
    std::printf("\n postorder : ");
    postorder(root);
    JARYO_PICTURE(walked(root, Walk::postorder));

    std::getchar();
    return 0;
}

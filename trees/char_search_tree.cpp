// A binary search tree of single-byte keys (see char_search_tree.h).
#include "trees/char_search_tree.h"
#include "pictures/picture.h"

#include <cstdio>
#include <cstdlib>
#ifdef JARYO_DRAWING
#include "trees/char_search_tree_draw.h"
#endif

namespace jaryo::char_search_tree {

using namespace jaryo::binary_search_tree;

BstNode* insert_bst_node(BstNode* root, signed char x) {
    return insert_search_node(root, x);
}

BstNode* search_bst(BstNode* root, signed char x) {
    BstNode* node = root;
    while (node != nullptr) {
        JARYO_PICTURE(passed(node));
        if (x < node->data) {
            node = node->left;
        } else if (x == node->data) {
            JARYO_PICTURE(found(node));
            return node;
        } else {
            node = node->right;
        }
    }
    std::printf("\n 찾는 키가 없습니다!");
    return nullptr;
}

void delete_bst_node(BstNode** root_ref, signed char x) {
    BstNode* parent = nullptr;
    BstNode* node = *root_ref;
    while (node != nullptr && node->data != x) {
        parent = node;
        node = x < node->data ? node->left : node->right;
    }
    if (node == nullptr) {
        std::printf("\n 찾는 키가 이진 트리에 없습니다!!");
        return;
    }

    BstNode* released = node;
    if (node->left == nullptr && node->right == nullptr) {
        // A leaf: its place below the parent becomes empty (an only node leaves an empty tree).
        replace_child<BstNode>(root_ref, parent, node, nullptr);
    } else if (node->left == nullptr || node->right == nullptr) {
        // One child: the child takes the node's place below its parent.
        BstNode* child = node->left != nullptr ? node->left : node->right;
        replace_child(root_ref, parent, node, child);
    } else {
        // Two children: the predecessor is the rightmost node of the left subtree.
        BstNode* predecessor_parent = node;
        BstNode* predecessor = node->left;
        while (predecessor->right != nullptr) {
            predecessor_parent = predecessor;
            predecessor = predecessor->right;
        }
        // The predecessor has no right child, so its left subtree takes its place.
        if (predecessor_parent->left == predecessor) {
            predecessor_parent->left = predecessor->left;  // the node's left child had no right child
        } else {
            predecessor_parent->right = predecessor->left;
        }
        JARYO_PICTURE(predecessor_unlinked(node, predecessor));
        node->data = predecessor->data;  // the node keeps its links and takes the predecessor's key
        released = predecessor;
    }
    JARYO_PICTURE(to_be_freed(released));
    std::free(released);
}

}  // namespace jaryo::char_search_tree

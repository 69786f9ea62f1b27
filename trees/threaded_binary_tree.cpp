// A right-threaded binary tree and its inorder walk (see threaded_binary_tree.h).
#include "trees/threaded_binary_tree.h"

#include <cstdio>

#include "common/allocate.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "trees/threaded_binary_tree_draw.h"
#endif

namespace jaryo::threaded_binary_tree {

ThreadedNode* make_threaded_node(char data, ThreadedNode* left, ThreadedNode* right, int is_thread_right) {
    ThreadedNode* node = allocate_record<ThreadedNode>();
    node->data = data;
    node->left = left;
    node->right = right;
    node->is_thread_right = is_thread_right;
    return node;
}

ThreadedNode* find_inorder_successor(const ThreadedNode* p) {
    ThreadedNode* q = p->right;
    if (q == nullptr) return nullptr;        // p is the last node in inorder
    if (p->is_thread_right == 1) return q;   // the thread leads straight to the successor
    while (q->left != nullptr) q = q->left;  // a real right child: its leftmost descendant
    return q;
}

void threaded_inorder(ThreadedNode* root) {
    if (root == nullptr) {
        JARYO_PICTURE(walked(root));
        return;
    }
    ThreadedNode* node = root;
    while (node->left != nullptr) node = node->left;  // the leftmost node comes first
    while (node != nullptr) {
        std::printf("%3c", node->data);
        JARYO_PICTURE(visited(root, node));
        node = find_inorder_successor(node);
    }
    JARYO_PICTURE(walked(root));
}

}  // namespace jaryo::threaded_binary_tree

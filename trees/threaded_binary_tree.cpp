// A right-threaded binary tree and its inorder walk (see threaded_binary_tree.h).
#include "trees/threaded_binary_tree.h"

#include <cstdio>

#include "common/allocate.h"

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
        JARYO_PICTURE(take_picture(draw_threaded_tree, root));
        return;
    }
    ThreadedNode* node = root;
    while (node->left != nullptr) node = node->left;  // the leftmost node comes first
    while (node != nullptr) {
        std::printf("%3c", node->data);
        node = find_inorder_successor(node);
    }
    JARYO_PICTURE(take_picture(draw_threaded_tree, root));
}

#ifdef JARYO_DRAWING
using namespace jaryo::dot;

namespace {

// The nodes below `node`: its children, never the nodes its thread leads to.
void draw_threaded_nodes(Picture* picture, const ThreadedNode* node) {
    if (node == nullptr) return;
    const bool thread = node->is_thread_right == 1;
    const char data[2] = {node->data, '\0'};
    draw_threaded_node(picture, node, node->left, data, node->right, thread);
    draw_threaded_nodes(picture, node->left);
    if (!thread) draw_threaded_nodes(picture, node->right);
}

}  // namespace

void draw_threaded_tree(Picture* picture, const ThreadedNode* root) {
    set_caption(picture, "스레드 이진 트리");
    lay_out_top_down(picture);
    draw_note(picture, "점선: 중위 후속 노드로 가는 스레드");
    draw_pointer(picture, "root", root);
    draw_threaded_nodes(picture, root);
}
#endif

}  // namespace jaryo::threaded_binary_tree

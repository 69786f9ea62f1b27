// The pictures of the threaded binary tree (see threaded_binary_tree_draw.h).
#include "trees/threaded_binary_tree_draw.h"

#include <cstdio>

namespace jaryo::threaded_binary_tree {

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

}  // namespace jaryo::threaded_binary_tree

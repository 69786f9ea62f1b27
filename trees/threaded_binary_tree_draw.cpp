// The pictures of the threaded binary tree (see threaded_binary_tree_draw.h).
#include "trees/threaded_binary_tree_draw.h"

#include <cstdio>

namespace jaryo::threaded_binary_tree {

using namespace jaryo::dot;

namespace {

const ThreadedNode* leftmost(const ThreadedNode* node) {
    while (node->left != nullptr) node = node->left;
    return node;
}

// The place of `node` in the walk from the leftmost node (1 for it), or 0 when the walk does
// not reach it; *before is the node the walk printed just before it.
int walk_place(const ThreadedNode* root, const ThreadedNode* node, const ThreadedNode** before) {
    *before = nullptr;
    int place = 1;
    for (const ThreadedNode* p = leftmost(root); p != nullptr; p = find_inorder_successor(p), place++) {
        if (p == node) return place;
        *before = p;
    }
    return 0;
}

// The nodes below `node`: its children, never the nodes its thread leads to; each printed one
// (its place at most `last`, all of them for 0) numbered, the one at `last` marked found.
void draw_threaded_nodes(Picture* picture, const ThreadedNode* root, const ThreadedNode* node, int last) {
    if (node == nullptr) return;
    const bool thread = node->is_thread_right == 1;
    const char data[2] = {node->data, '\0'};
    const ThreadedNode* before = nullptr;
    const int place = walk_place(root, node, &before);
    char number[16];
    std::snprintf(number, sizeof number, "%d", place);
    const bool printed = place > 0 && (last == 0 || place <= last);
    if (printed && last > 0) mark_element(node, place == last ? Mark::found : Mark::settled);
    draw_noted_threaded_node(picture, node, node->left, data, printed ? number : nullptr, node->right,
                             thread);
    draw_threaded_nodes(picture, root, node->left, last);
    if (!thread) draw_threaded_nodes(picture, root, node->right, last);
}

void write_caption(Picture* picture, const ThreadedNode* root, const ThreadedNode* at) {
    char caption[256];
    if (at == nullptr) {
        std::snprintf(caption, sizeof caption,
                      "스레드 이진 트리의 중위 순회 끝: 스택 없이 후속 노드만 따라감");
    } else {
        const ThreadedNode* before = nullptr;
        const int place = walk_place(root, at, &before);
        if (before == nullptr) {
            std::snprintf(caption, sizeof caption,
                          "%d번째 %c 출력: 루트에서 왼쪽으로만 내려간 가장 왼쪽 노드", place, at->data);
        } else if (before->is_thread_right == 1) {
            std::snprintf(caption, sizeof caption, "%d번째 %c 출력: %c의 스레드를 따라 옴", place, at->data,
                          before->data);
        } else {
            std::snprintf(caption, sizeof caption, "%d번째 %c 출력: %c의 오른쪽 서브트리에서 가장 왼쪽 노드",
                          place, at->data, before->data);
        }
    }
    set_caption(picture, caption);
}

}  // namespace

void draw_threaded_walk(Picture* picture, const ThreadedNode* root, const ThreadedNode* at) {
    write_caption(picture, root, at);
    lay_out_top_down(picture);
    if (at != nullptr) {
        name_mark(picture, Mark::found, "방금 출력한 노드");
        name_mark(picture, Mark::settled, "출력한 노드");
    }
    draw_note(picture, "점선: 중위 후속 노드로 가는 스레드, 키 아래의 수: 중위 순회 순서");
    draw_pointer(picture, "root", root);
    const ThreadedNode* before = nullptr;
    draw_threaded_nodes(picture, root, root,
                        at == nullptr || root == nullptr ? 0 : walk_place(root, at, &before));
}

void draw_threaded_tree(Picture* picture, const ThreadedNode* root) {
    draw_threaded_walk(picture, root, nullptr);
}

void visited(const ThreadedNode* root, const ThreadedNode* node) {
    take_picture(draw_threaded_walk, root, node);
}

void walked(const ThreadedNode* root) {
    take_picture(draw_threaded_tree, root);
}

}  // namespace jaryo::threaded_binary_tree

// The pictures of the binary tree (see binary_tree_draw.h).
#include "trees/binary_tree_draw.h"

#include <cstdio>

namespace jaryo::binary_tree {

using namespace jaryo::dot;

namespace {

// One visit of the walk: counted in *count, whose value is kept in *number when it visits `target`.
void count_visit(const BinTreeNode* node, const BinTreeNode* target, int* count, int* number) {
    (*count)++;
    if (node == target) *number = *count;
}

// Walks the tree below `node` as `walk` does, counting the visits in *count, and stores in
// *number the count at which `target` is visited.
void count_visits(const BinTreeNode* node, Walk walk, const BinTreeNode* target, int* count, int* number) {
    if (node == nullptr) return;
    if (walk == Walk::preorder) count_visit(node, target, count, number);
    count_visits(node->left, walk, target, count, number);
    if (walk == Walk::inorder) count_visit(node, target, count, number);
    count_visits(node->right, walk, target, count, number);
    if (walk == Walk::postorder) count_visit(node, target, count, number);
}

void draw_walked_subtree(Picture* picture, const BinTreeNode* root, const BinTreeNode* node, Walk walk) {
    if (node == nullptr) return;
    int count = 0;
    int number = 0;
    count_visits(root, walk, node, &count, &number);
    const char data[2] = {node->data, '\0'};
    char visit[16];
    std::snprintf(visit, sizeof visit, "%d", number);
    draw_tree_node(picture, node, node->left, data, visit, node->right);
    draw_walked_subtree(picture, root, node->left, walk);
    draw_walked_subtree(picture, root, node->right, walk);
}

}  // namespace

void draw_walk(Picture* picture, const BinTreeNode* root, Walk walk) {
    const char* names[] = {"전위 순회", "중위 순회", "후위 순회"};
    const char* name = names[static_cast<int>(walk)];
    char note[128];
    std::snprintf(note, sizeof note, "문자 아래의 수: %s의 방문 순서", name);
    set_caption(picture, name);
    lay_out_top_down(picture);
    draw_note(picture, note);
    draw_pointer(picture, "root", root);
    draw_walked_subtree(picture, root, root, walk);
}

void walked(const BinTreeNode* root, Walk walk) {
    take_picture(draw_walk, root, walk);
}

}  // namespace jaryo::binary_tree

// The pictures of the character search tree (see char_search_tree_draw.h).
#include "trees/char_search_tree_draw.h"

#include <cstdio>

#include "trees/binary_search_tree_draw.h"

namespace jaryo::char_search_tree {

using namespace jaryo::dot;
using namespace jaryo::binary_search_tree;

namespace {

// What the deletions since the last picture did, for its caption (CP949).
char deletions[256] = "";
int deletions_length = 0;

// The node of the last deletion of a node with two children, and the key it lost.
const BstNode* replaced_node = nullptr;
signed char replaced_key = 0;

void add_to(char* text, int* length, int room, const char* piece) {
    if (*length >= room - 1) return;
    *length += std::snprintf(text + *length, room - *length, "%s%s", *length > 0 ? ", " : "", piece);
}

// The keys of the nodes marked `mark`, in inorder, each followed by `word`: "C 삽입".
void add_marked_keys(const BstNode* node, Mark mark, const char* word, char* text, int* length, int room) {
    if (node == nullptr) return;
    add_marked_keys(node->left, mark, word, text, length, room);
    if (mark_of(node) == mark && node != replaced_node) {
        char piece[32];
        std::snprintf(piece, sizeof piece, "%c %s", static_cast<char>(node->data), word);
        add_to(text, length, room, piece);
    }
    add_marked_keys(node->right, mark, word, text, length, room);
}

// A search's path: "H 탐색: G → I → H, 3번 비교", or nothing when no search was made.
void add_search_path(const BstNode* root, char* text, int* length, int room) {
    char path[160];
    const BstNode* found = nullptr;
    const int count = marked_search_path(
        root,
        [](const BstNode* node, char* key, int key_room) {
            std::snprintf(key, key_room, "%c", static_cast<char>(node->data));
        },
        path, sizeof path, &found);
    if (count == 0) return;
    char piece[256];
    if (found != nullptr) {
        std::snprintf(piece, sizeof piece, "%c 탐색: %s, %d번 비교", static_cast<char>(found->data), path,
                      count);
    } else {
        std::snprintf(piece, sizeof piece, "탐색: %s, %d번 비교해도 찾는 키가 없음", path, count);
    }
    add_to(text, length, room, piece);
}

void draw_node_of(Picture* picture, const BstNode* node) {
    const char key[2] = {static_cast<char>(node->data), '\0'};
    char note[64];
    if (node == replaced_node) {
        std::snprintf(note, sizeof note, "%c를 지우고 %c를 옮겨 옴", static_cast<char>(replaced_key), key[0]);
    }
    draw_tree_node(picture, node, node->left, key, node == replaced_node ? note : nullptr, node->right);
}

}  // namespace

void draw_char_tree(Picture* picture, const BstNode* root) {
    char caption[512] = "";
    int length = 0;
    add_to(caption, &length, sizeof caption, deletions);
    add_marked_keys(root, Mark::added, "삽입", caption, &length, sizeof caption);
    add_search_path(root, caption, &length, sizeof caption);
    if (length == 0)
        std::snprintf(caption, sizeof caption, "이진 탐색 트리: 중위 순회로 출력하면 키의 오름차순");
    draw_search_tree_from_root(picture, caption, root, draw_node_of);
    if (replaced_node != nullptr) name_mark(picture, Mark::added, "옮겨 온 키");
    deletions[0] = '\0';
    deletions_length = 0;
    replaced_node = nullptr;
}

void planted(const BstNode* root) {
    if (root == nullptr) return;
    mark_element(root, Mark::none);
    planted(root->left);
    planted(root->right);
}

void printed(const BstNode* root) {
    take_picture(draw_char_tree, root);
}

void searched(const BstNode* root) {
    take_picture(draw_char_tree, root);
}

void passed(const BstNode* node) {
    mark_element(node, Mark::compared);
}

void found(const BstNode* node) {
    mark_element(node, Mark::found);
}

void predecessor_unlinked(const BstNode* node, const BstNode* predecessor) {
    replaced_node = node;
    replaced_key = node->data;
    mark_element(node, Mark::added);
    char piece[160];
    std::snprintf(piece, sizeof piece,
                  "%c 삭제: 자식이 둘이라 왼쪽 서브트리에서 가장 큰 %c를 %c의 노드로 옮기고 %c의 노드를 해제",
                  static_cast<char>(node->data), static_cast<char>(predecessor->data),
                  static_cast<char>(node->data), static_cast<char>(predecessor->data));
    add_to(deletions, &deletions_length, sizeof deletions, piece);
}

void to_be_freed(const BstNode* node) {
    char label[32] = {static_cast<char>(node->data), '\0'};
    if (replaced_node != nullptr && replaced_node->data == node->data) {
        // The node whose key moved up: said so on it, and in the caption with the key deleted.
        std::snprintf(label, sizeof label, "%c: %c의 자리로 옮김", static_cast<char>(node->data),
                      static_cast<char>(replaced_key));
    } else {
        char piece[32];
        std::snprintf(piece, sizeof piece, "%c 삭제", label[0]);
        add_to(deletions, &deletions_length, sizeof deletions, piece);
    }
    mark_removed_two_link_node(node, node->left, label, node->right);
}

}  // namespace jaryo::char_search_tree

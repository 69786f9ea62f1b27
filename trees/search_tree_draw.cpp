// The pictures of the search tree (see search_tree_draw.h).
#include "trees/search_tree_draw.h"

#include <cstdio>

#include "trees/binary_search_tree_draw.h"

namespace jaryo::search_tree {

using namespace jaryo::dot;
using namespace jaryo::binary_search_tree;

namespace {

// The trees the program has named, at most a few (avl_vs_bst has two), by the pointers that
// hold them.
struct NamedTree {
    SearchNode* const* root_ref;
    const char* word;
    const char* pointer;
};
NamedTree named_trees[4];
int named_count = 0;

const NamedTree& name_of(const SearchNode* root) {
    static const NamedTree kUnnamed = {nullptr, "이진 탐색 트리", "root"};
    for (int i = 0; i < named_count; i++) {
        if (*named_trees[i].root_ref == root) return named_trees[i];
    }
    return kUnnamed;
}

void key_text(const SearchNode* node, char* key, int room) {
    std::snprintf(key, room, "%d", node->data);
}

void draw_plain_node(Picture* picture, const SearchNode* node) {
    char key[16];
    key_text(node, key, sizeof key);
    draw_tree_node(picture, node, node->left, key, nullptr, node->right);
}

// How many keys of the tree below `node` are smaller than `key`.
int smaller_keys(const SearchNode* node, int key) {
    if (node == nullptr) return 0;
    if (node->data < key) return 1 + smaller_keys(node->left, key) + smaller_keys(node->right, key);
    return smaller_keys(node->left, key);
}

// The picture asked for after each insertion, or null.
void (*draw_grown_tree)(Picture* picture, const SearchNode* root) = nullptr;

// What stands for the empty link a failed search ended at: a shape of its own in the picture.
const char kNullReached = 0;

}  // namespace

void name_search_tree(SearchNode* const* root_ref, const char* word, const char* pointer) {
    if (named_count < static_cast<int>(sizeof named_trees / sizeof named_trees[0])) {
        named_trees[named_count++] = {root_ref, word, pointer};
    }
}

void inserted(const SearchNode* root, int /*x*/) {
    if (draw_grown_tree != nullptr) take_picture(draw_grown_tree, root);
}

void watch_insertions(void (*draw)(Picture* picture, const SearchNode* root)) {
    draw_grown_tree = draw;
}

void draw_search_tree(Picture* picture, const SearchNode* root) {
    const NamedTree& tree = name_of(root);
    char path[256];
    const SearchNode* found = nullptr;
    const int count = marked_search_path(root, key_text, path, sizeof path, &found);
    char caption[384];
    if (found != nullptr) {
        std::snprintf(caption, sizeof caption, "%s에서 %d 탐색: %s, %d번 비교로 찾음", tree.word, found->data,
                      path, count);
    } else {
        std::snprintf(caption, sizeof caption, "%s", tree.word);
    }
    draw_search_tree_from_root(picture, caption, root, draw_plain_node, tree.pointer);
}

void passed(const SearchNode* node) {
    mark_element(node, Mark::compared);
}

void found(const SearchNode* root, const SearchNode* node) {
    mark_element(node, Mark::found);
    take_picture(draw_search_tree, root);
}

void not_found(const SearchNode* root, int x) {
    take_picture(draw_failed_search, root, x);
}

void draw_failed_search(Picture* picture, const SearchNode* root, int x) {
    const NamedTree& tree = name_of(root);
    // The last node of the path: the one whose link toward x is empty.
    const SearchNode* last = nullptr;
    for (const SearchNode* node = root; node != nullptr; node = x < node->data ? node->left : node->right)
        last = node;
    char path[256];
    const SearchNode* found = nullptr;
    const int count = marked_search_path(root, key_text, path, sizeof path, &found);
    char caption[384];
    std::snprintf(caption, sizeof caption, "%s에서 %d 탐색: %s%sNULL, %d번째에 빈 링크에 닿아 실패",
                  tree.word, x, path, count > 0 ? " → " : "", count + 1);
    draw_search_tree_from_root(
        picture, caption, root,
        [last, x](Picture* p, const SearchNode* node) {
            char key[16];
            key_text(node, key, sizeof key);
            const void* left = node->left;
            const void* right = node->right;
            if (node == last) (x < node->data ? left : right) = &kNullReached;
            draw_tree_node(p, node, left, key, nullptr, right);
        },
        tree.pointer);
    if (root != nullptr) draw_vertex(picture, &kNullReached, "NULL", Mark::compared);
}

void draw_sorted_tree(Picture* picture, const SearchNode* root) {
    draw_search_tree_from_root(
        picture, "트리 정렬: 이진 탐색 트리를 중위 순회하며 키를 오름차순으로 출력함, 정렬 완료", root,
        [root](Picture* p, const SearchNode* node) {
            const int place = 1 + smaller_keys(root, node->data);  // its place in inorder: the keys differ
            char key[16];
            char note[16];
            key_text(node, key, sizeof key);
            std::snprintf(note, sizeof note, "%d", place);
            mark_element(node, Mark::none);  // every node was inserted: the picture is of the walk
            draw_tree_node(p, node, node->left, key, note, node->right);
        });
    draw_note(picture, "키 아래의 수: 중위 순회의 방문 순서, 곧 정렬된 출력에서의 자리");
}

}  // namespace jaryo::search_tree

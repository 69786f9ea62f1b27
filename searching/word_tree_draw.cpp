// The pictures of the word dictionary's tree (see word_tree_draw.h).
#include "searching/word_tree_draw.h"

#include <cstdio>
#include <cstring>

#include "trees/binary_search_tree_draw.h"

namespace jaryo::word_tree {

using namespace jaryo::dot;
using namespace jaryo::binary_search_tree;

namespace {

// The node of the last deletion of a word with two children, and the word it lost (CP949).
const WordNode* replaced_node = nullptr;
char replaced_word[sizeof WordEntry{}.word] = "";

// Whether the last search found its word.
bool word_found = false;

void draw_node_of(Picture* picture, const WordNode* node) {
    char note[sizeof WordEntry{}.meaning + 64];
    const char* under = node->entry.meaning;
    if (node == replaced_node) {
        std::snprintf(note, sizeof note, "%s (%s 자리로 옮겨 옴)", node->entry.meaning, replaced_word);
        under = note;
    }
    draw_tree_node(picture, node, node->left, node->entry.word, under, node->right);
}

// How many nodes below `node` are marked `mark` (added: the words inserted since the last
// picture and the node that took over a deleted word's place).
int marked_below(const WordNode* node, Mark mark) {
    if (node == nullptr) return 0;
    return (mark_of(node) == mark) + marked_below(node->left, mark) + marked_below(node->right, mark);
}

}  // namespace

void draw_word_tree(Picture* picture, const WordNode* root) {
    // The node that took over a deleted word's place is named apart from the words inserted since:
    // alone in its mark it is the key moved in; beside insertions it is marked as moved, unless
    // a search's path holds that mark (a search that passed it marked it as passed).
    const bool moved_in = replaced_node != nullptr && mark_of(replaced_node) == Mark::added;
    const int added = marked_below(root, Mark::added);
    const bool moved_alone = moved_in && added == 1;
    const bool moved_apart =
        moved_in && added > 1 && marked_below(root, Mark::compared) + marked_below(root, Mark::found) == 0;
    if (moved_apart) mark_element(replaced_node, Mark::compared);
    draw_search_tree_from_root(picture, "단어 사전의 이진 탐색 트리", root, draw_node_of);
    default_caption(picture, "단어 사전의 이진 탐색 트리");  // the words inserted or searched for come first
    if (moved_alone) name_mark(picture, Mark::added, "옮겨 온 키");
    if (moved_apart) name_mark(picture, Mark::compared, "위로 옮겨 온 키");
    replaced_node = nullptr;
}

void word_inserted(const WordNode* node) {
    mark_element(node, Mark::added);
    note_caption("%s 삽입", node->entry.word);
}

void word_compared(const WordNode* node, int order) {
    mark_element(node, order == 0 ? Mark::found : Mark::compared);
    word_found = order == 0;
}

void looked_up(const WordNode* root, const char* word) {
    note_caption(word_found ? "%s 검색: 찾았습니다" : "%s 검색: 사전에 없습니다", word);
    word_found = false;
    take_picture(draw_word_tree, root);
}

void note_word_replaced(const WordNode* node, const WordNode* successor) {
    replaced_node = node;
    std::snprintf(replaced_word, sizeof replaced_word, "%s", node->entry.word);
    mark_element(node, Mark::added);
    note_caption(
        "%s 삭제: 자식이 둘이라 오른쪽 서브트리의 가장 작은 단어 %s → %s의 자리, %s의 원래 노드 해제",
        node->entry.word, successor->entry.word, node->entry.word, successor->entry.word);
}

void note_node_freed(const WordNode* node) {
    char label[sizeof WordEntry{}.word + 64];
    if (replaced_node != nullptr && node != replaced_node &&
        std::strcmp(replaced_node->entry.word, node->entry.word) == 0) {
        // The node whose entry moved up: said so on it.
        std::snprintf(label, sizeof label, "%s: %s의 자리로 옮김", node->entry.word, replaced_word);
    } else {
        std::snprintf(label, sizeof label, "%s", node->entry.word);
        note_caption("%s 삭제", node->entry.word);
    }
    if (node == replaced_node) replaced_node = nullptr;  // its address may come back for another node
    mark_removed_two_link_node(node, node->left, label, node->right);
}

}  // namespace jaryo::word_tree

// The pictures of the word dictionary's tree (see word_tree_draw.h).
#include "searching/word_tree_draw.h"

#include "trees/binary_search_tree_draw.h"

namespace jaryo::word_tree {

using namespace jaryo::dot;
using namespace jaryo::binary_search_tree;

void draw_word_tree(Picture* picture, const WordNode* root) {
    draw_search_tree_from_root(
        picture, "단어 사전의 이진 탐색 트리", root, [](Picture* p, const WordNode* node) {
            draw_tree_node(p, node, node->left, node->entry.word, node->entry.meaning, node->right);
        });
    default_caption(picture, "단어 사전의 이진 탐색 트리");  // the words inserted or searched for come first
}

}  // namespace jaryo::word_tree

// The pictures of the character search tree (see char_search_tree_draw.h).
#include "trees/char_search_tree_draw.h"

#include <cstdio>

#include "trees/binary_search_tree_draw.h"

namespace jaryo::char_search_tree {

using namespace jaryo::dot;
using namespace jaryo::binary_search_tree;

void draw_char_tree(Picture* picture, const BstNode* root) {
    draw_search_tree_from_root(picture, "이진 탐색 트리", root, [](Picture* p, const BstNode* node) {
        const char key[2] = {static_cast<char>(node->data), '\0'};
        draw_tree_node(p, node, node->left, key, nullptr, node->right);
    });
}

}  // namespace jaryo::char_search_tree

// The pictures of the search tree (see search_tree_draw.h).
#include "trees/search_tree_draw.h"

#include <cstdio>

#include "trees/binary_search_tree_draw.h"

namespace jaryo::search_tree {

using namespace jaryo::dot;
using namespace jaryo::binary_search_tree;

void draw_search_tree(Picture* picture, const SearchNode* root) {
    draw_search_tree_from_root(picture, "이진 탐색 트리", root, [](Picture* p, const SearchNode* node) {
        char key[16];
        std::snprintf(key, sizeof key, "%d", node->data);
        draw_tree_node(p, node, node->left, key, nullptr, node->right);
    });
}

}  // namespace jaryo::search_tree

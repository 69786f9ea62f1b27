// The pictures of the AVL tree (see avl_tree_draw.h).
#include "trees/avl_tree_draw.h"

#include <cstdio>

#include "trees/binary_search_tree_draw.h"

namespace jaryo::avl_tree {

using namespace jaryo::dot;
using namespace jaryo::search_tree;
using namespace jaryo::binary_search_tree;

namespace {

// The tree from the pointer `name`, each node with its balance factor under its key.
void draw_balanced_tree(Picture* picture, const char* name, const SearchNode* root) {
    draw_pointer(picture, name, root);
    draw_search_subtree(picture, root, [](Picture* p, const SearchNode* node) {
        char key[16];
        char balance[16];
        std::snprintf(key, sizeof key, "%d", node->data);
        std::snprintf(balance, sizeof balance, "%d", balance_factor(node));
        draw_tree_node(p, node, node->left, key, balance, node->right);
    });
}

}  // namespace

void draw_avl_and_bst(Picture* picture, const SearchNode* root_AVL, const SearchNode* root_BST) {
    set_caption(picture, "AVL 트리와 이진 탐색 트리");
    lay_out_top_down(picture);
    draw_note(picture, "키 아래의 수: 균형 인수 (왼쪽 높이 - 오른쪽 높이)");
    draw_balanced_tree(picture, "root_AVL", root_AVL);
    draw_balanced_tree(picture, "root_BST", root_BST);
}

}  // namespace jaryo::avl_tree

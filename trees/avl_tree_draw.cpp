// The pictures of the AVL tree (see avl_tree_draw.h).
#include "trees/avl_tree_draw.h"

#include <cstdio>
#include <initializer_list>

#include "trees/binary_search_tree_draw.h"

namespace jaryo::avl_tree {

using namespace jaryo::dot;
using namespace jaryo::search_tree;
using namespace jaryo::binary_search_tree;

namespace {

// The single rotations noted since the last picture (one insertion makes at most two).
struct Rotation {
    char side;
    int parent_key;
    int child_key;
};
Rotation rotations[4];
int rotation_count = 0;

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

// The node just inserted below `node`, or null.
const SearchNode* added_node(const SearchNode* node) {
    if (node == nullptr) return nullptr;
    if (mark_of(node) == Mark::added) return node;
    const SearchNode* left = added_node(node->left);
    return left != nullptr ? left : added_node(node->right);
}

// The rotation's name from its single rotations: one raising a left child is LL, one raising a
// right child RR; a right one then a left one at the parent above is LR, the other way RL.
const char* rotation_name() {
    if (rotation_count == 1) return rotations[0].side == 'L' ? "LL" : "RR";
    return rotations[0].side == 'R' ? "LR" : "RL";
}

void write_caption(Picture* picture, const SearchNode* root_AVL, const SearchNode* root_BST) {
    char caption[256];
    const SearchNode* in_avl = added_node(root_AVL);
    const SearchNode* in_bst = added_node(root_BST);
    if (in_avl == nullptr && in_bst == nullptr) {
        set_caption(picture, "AVL 트리와 BST: 같은 키를 같은 순서로 넣은 두 트리 (키 아래: 균형 인수)");
        return;
    }
    const SearchNode* added = in_avl != nullptr ? in_avl : in_bst;
    const int used = std::snprintf(caption, sizeof caption, "%s에 %d 삽입",
                                   in_avl != nullptr ? "AVL 트리" : "BST", added->data);
    if (rotation_count > 0) {
        const Rotation& last = rotations[rotation_count - 1];  // the one at the node where the balance broke
        std::snprintf(caption + used, sizeof caption - used, ": %d에서 균형이 깨져 %s 회전, %d%s 올라감",
                      last.parent_key, rotation_name(), last.child_key, subject_particle(last.child_key));
    } else if (in_avl != nullptr) {
        std::snprintf(caption + used, sizeof caption - used, ": 균형 인수가 모두 -1, 0, 1이라 회전 없음");
    }
    set_caption(picture, caption);
}

}  // namespace

void note_rotation(char side, const SearchNode* parent, const SearchNode* child) {
    if (rotation_count == static_cast<int>(sizeof rotations / sizeof rotations[0])) return;
    rotations[rotation_count++] = {side, parent->data, child->data};
    for (const SearchNode* turned : {parent, child}) {
        if (mark_of(turned) != Mark::added) mark_element(turned, Mark::compared);
    }
}

void draw_avl_and_bst(Picture* picture, const SearchNode* root_AVL, const SearchNode* root_BST) {
    write_caption(picture, root_AVL, root_BST);
    lay_out_top_down(picture);
    if (rotation_count > 0) name_mark(picture, Mark::compared, "회전한 노드");
    draw_note(picture, "키 아래의 수: 균형 인수 (왼쪽 높이 - 오른쪽 높이)");
    draw_balanced_tree(picture, "root_AVL", root_AVL);
    draw_balanced_tree(picture, "root_BST", root_BST);
    rotation_count = 0;
}

}  // namespace jaryo::avl_tree

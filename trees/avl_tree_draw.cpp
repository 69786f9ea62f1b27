// The pictures of the AVL tree (see avl_tree_draw.h).
#include "trees/avl_tree_draw.h"

#include <cstdio>
#include <initializer_list>

#include "trees/binary_search_tree_draw.h"
#include "trees/search_tree_draw.h"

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

// The pointers that hold the program's two trees (planted), or null.
SearchNode* const* avl_root = nullptr;
SearchNode* const* bst_root = nullptr;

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

// The rotation that rebalance chooses for `node`, out of balance by `balance` (2 or -2): the
// side that is too high, then the side its child leans to.
const char* rotation_for(const SearchNode* node, int balance) {
    if (balance > 1) return balance_factor(node->left) > 0 ? "LL" : "LR";
    return balance_factor(node->right) < 0 ? "RR" : "RL";
}

// The picture before a rotation: the tree with the new leaf, the node out of balance marked.
// rebalance goes up from the new leaf, so `node` is the lowest node out of balance; the nodes
// above it may stand at +2 or -2 as well until its rotation lowers their subtree again.
void draw_unbalanced(Picture* picture, const SearchNode* node, int balance, const SearchNode* added) {
    format_caption(picture,
                   "AVL 트리에 %d 삽입: 아래에서부터 처음 균형이 깨진 %d(균형 인수 %d)에 %s 회전이 필요함",
                   added->data, node->data, balance, rotation_for(node, balance));
    lay_out_top_down(picture);
    name_mark(picture, Mark::found, "균형이 깨진 노드");
    draw_note(picture, "키 아래의 수: 균형 인수 (왼쪽 높이 - 오른쪽 높이)");
    draw_balanced_tree(picture, "root_AVL", *avl_root);
    draw_balanced_tree(picture, "root_BST", *bst_root);
}

void draw_with_avl(Picture* picture, const SearchNode* root_BST) {
    draw_avl_and_bst(picture, *avl_root, root_BST);
}

}  // namespace

void planted(SearchNode* const* root_AVL, SearchNode* const* root_BST) {
    avl_root = root_AVL;
    bst_root = root_BST;
    if (root_AVL == nullptr || root_BST == nullptr) {  // the trees are gone: no more pictures
        avl_root = nullptr;
        watch_insertions(nullptr);
        return;
    }
    name_search_tree(root_AVL, "AVL 트리", "root_AVL");
    name_search_tree(root_BST, "BST", "root_BST");
    watch_insertions(draw_with_avl);
}

void balance_checked(const SearchNode* node, int balance) {
    if (avl_root == nullptr || (balance >= -1 && balance <= 1)) return;
    const SearchNode* added = added_node(*avl_root);
    if (added == nullptr) return;
    mark_element(node, Mark::found);
    take_picture(draw_unbalanced, node, balance, added);
    mark_element(added, Mark::added);  // the next picture, after the rotation, shows it still
}

void inserted(SearchNode* const* root_ref, int /*x*/) {
    if (avl_root != nullptr && root_ref == avl_root) take_picture(draw_avl_and_bst, *avl_root, *bst_root);
}

void rotated(const SearchNode* parent, const SearchNode* child) {
    if (rotation_count == static_cast<int>(sizeof rotations / sizeof rotations[0])) return;
    const char side = parent->left == child ? 'L' : 'R';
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

void printed(const SearchNode* root_AVL, const SearchNode* root_BST) {
    take_picture(draw_avl_and_bst, root_AVL, root_BST);
}

}  // namespace jaryo::avl_tree

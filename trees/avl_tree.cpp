// An AVL tree on the integer search tree's nodes (see avl_tree.h).
#include "trees/avl_tree.h"

#include <cstdio>
#include <cstdlib>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "trees/avl_tree_draw.h"
#endif

namespace jaryo::avl_tree {

using namespace jaryo::search_tree;
using namespace jaryo::binary_search_tree;

int tree_height(const SearchNode* node) {
    if (node == nullptr) return 0;
    int left_height = tree_height(node->left);
    int right_height = tree_height(node->right);
    return 1 + (left_height > right_height ? left_height : right_height);
}

int balance_factor(const SearchNode* node) {
    if (node == nullptr) return 0;
    return tree_height(node->left) - tree_height(node->right);
}

SearchNode* rotate_ll(SearchNode* parent) {
    SearchNode* child = parent->left;
    JARYO_PICTURE(rotated(parent, child));
    parent->left = child->right;  // the child's right subtree moves under the parent
    child->right = parent;        // and the parent goes down to the child's right
    return child;
}

SearchNode* rotate_rr(SearchNode* parent) {
    SearchNode* child = parent->right;
    JARYO_PICTURE(rotated(parent, child));
    parent->right = child->left;  // the child's left subtree moves under the parent
    child->left = parent;         // and the parent goes down to the child's left
    return child;
}

SearchNode* rotate_lr(SearchNode* parent) {
    parent->left = rotate_rr(parent->left);  // first the left child leans left as well
    return rotate_ll(parent);
}

SearchNode* rotate_rl(SearchNode* parent) {
    parent->right = rotate_ll(parent->right);  // first the right child leans right as well
    return rotate_rr(parent);
}

SearchNode* rebalance(SearchNode** root_ref) {
    SearchNode* node = *root_ref;
    int balance = balance_factor(node);
    JARYO_PICTURE(balance_checked(node, balance));
    if (balance > 1) {  // the left side is too high
        node = balance_factor(node->left) > 0 ? rotate_ll(node) : rotate_lr(node);
    } else if (balance < -1) {  // the right side is too high
        node = balance_factor(node->right) < 0 ? rotate_rr(node) : rotate_rl(node);
    }
    *root_ref = node;
    return node;
}

SearchNode* insert_avl_node(SearchNode** root_ref, int x) {
    SearchNode* root = *root_ref;
    if (root == nullptr) {
        *root_ref = make_search_leaf<SearchNode>(x);  // a new leaf needs no rebalancing
        JARYO_PICTURE(inserted(root_ref, x));
        return *root_ref;
    }
    if (x < root->data) {
        insert_avl_node(&root->left, x);  // the recursion stores the left subtree's new root
        rebalance(root_ref);
    } else if (x > root->data) {
        insert_avl_node(&root->right, x);
        rebalance(root_ref);
    } else {
        std::printf("\n 이미 같은 키가 있습니다! \n");
        std::exit(1);
    }
    JARYO_PICTURE(inserted(root_ref, x));
    return *root_ref;
}

}  // namespace jaryo::avl_tree

// A binary search tree of integer keys: the plain insertion, the inorder print and a search
// that counts the nodes it visits. The AVL tree of avl_tree.h grows on the same nodes.
//
// Each program chooses how display_inorder prints a key by naming a printf format of its own,
// with static storage, as the template argument; the compiler checks it against an int:
//
//   constexpr char kKeyFormat[] = "_%d ";  // avl_vs_bst: _50 _60 _70
//   display_inorder<kKeyFormat>(root);
//
//   constexpr char kSortedKey[] = "%d ";   // tree_sort: 2 8 10
//   display_inorder<kSortedKey>(root);
#pragma once

#include <cstdio>

// One node: its key and its two subtrees. It holds no height; the AVL code measures heights.
struct SearchNode {
    int data;
    SearchNode* left;   // keys smaller than data, or null
    SearchNode* right;  // keys larger than data, or null
};

// Inserts `x` as a new leaf below `root` and returns the root of the grown tree (the new node
// when `root` is null). A key that is already there prints "\n 이미 같은 키가 있습니다! \n"
// and changes nothing. The new node comes from allocate_node and is never freed.
SearchNode* insert_bst_node(SearchNode* root, int x);

// Prints every key of the tree in ascending order, each with KeyFormat (a printf format that
// takes one int). Prints nothing for an empty tree.
template <const char* KeyFormat>
void display_inorder(const SearchNode* root) {
    if (root == nullptr) return;
    display_inorder<KeyFormat>(root->left);
    std::printf(KeyFormat, root->data);
    display_inorder<KeyFormat>(root->right);
}

// Looks for `x` from `root` down, counting each node visited, and returns its node, after
// printing "%3d번째에 탐색 성공" with the count. When `x` is not there it counts one more for
// the empty link where the walk ended, prints "%3d번째에 탐색 실패! 찾는 키가 없습니다!" with
// that count and returns null. Neither message ends with a line break.
SearchNode* search_tree(SearchNode* root, int x);

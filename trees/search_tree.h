// A binary search tree of integer keys: the plain insertion, the inorder print in the
// program's own key format (binary_search_tree.h) and a search that counts the nodes it
// visits. The AVL tree of avl_tree.h grows on the same nodes.
#pragma once

#include "trees/binary_search_tree.h"

namespace jaryo::search_tree {

// One node: its key and its two subtrees. It holds no height; the AVL code measures heights.
struct SearchNode {
    int data;
    SearchNode* left;   // keys smaller than data, or null
    SearchNode* right;  // keys larger than data, or null
};

// Inserts `x` into the tree below `root` as insert_search_node does and returns the root of
// the grown tree (the new node when `root` is null); the first key makes the root:
//   SearchNode* root = insert_bst_node(nullptr, 50);
//   insert_bst_node(root, 60);
// A key that is already there prints "\n 이미 같은 키가 있습니다! \n" and changes nothing.
// Nodes are never freed.
SearchNode* insert_bst_node(SearchNode* root, int x);

// Looks for `x` from `root` down, counting each node visited, and returns its node, after
// printing "%3d번째에 탐색 성공" with the count. When `x` is not there it counts one more for
// the empty link where the walk ended, prints "%3d번째에 탐색 실패! 찾는 키가 없습니다!" with
// that count and returns null. Neither message ends with a line break.
SearchNode* search_tree(SearchNode* root, int x);

}  // namespace jaryo::search_tree

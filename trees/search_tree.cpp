// A binary search tree of integer keys (see search_tree.h).
#include "trees/search_tree.h"

#include <cstdio>

#include "common/allocate.h"

SearchNode* insert_bst_node(SearchNode* root, int x) {
    if (root == nullptr) {
        SearchNode* node = allocate_node<SearchNode>();
        node->data = x;
        node->left = nullptr;
        node->right = nullptr;
        return node;
    }
    if (x < root->data) {
        root->left = insert_bst_node(root->left, x);  // the left subtree, grown, hangs here again
    } else if (x > root->data) {
        root->right = insert_bst_node(root->right, x);
    } else {
        std::printf("\n 이미 같은 키가 있습니다! \n");
    }
    return root;
}

SearchNode* search_tree(SearchNode* root, int x) {
    int count = 0;
    SearchNode* node = root;
    while (node != nullptr) {
        count++;
        if (x < node->data) {
            node = node->left;
        } else if (x == node->data) {
            std::printf("%3d번째에 탐색 성공", count);
            return node;
        } else {
            node = node->right;
        }
    }
    count++;  // the empty link where the walk ended counts as one more step
    std::printf("%3d번째에 탐색 실패! 찾는 키가 없습니다!", count);
    return nullptr;
}

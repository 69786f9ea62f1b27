// A binary search tree of integer keys (see search_tree.h).
#include "trees/search_tree.h"

#include <cstdio>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "trees/search_tree_draw.h"
#endif

namespace jaryo::search_tree {

using namespace jaryo::binary_search_tree;

SearchNode* insert_bst_node(SearchNode* root, int x) {
    SearchNode* grown = insert_search_node(root, x);
    JARYO_PICTURE(inserted(grown, x));
    return grown;
}

SearchNode* search_tree(SearchNode* root, int x) {
    int count = 0;
    SearchNode* node = root;
    while (node != nullptr) {
        count++;
        JARYO_PICTURE(passed(node));
        if (x < node->data) {
            node = node->left;
        } else if (x == node->data) {
            std::printf("%3d번째에 탐색 성공", count);
            JARYO_PICTURE(found(root, node));
            return node;
        } else {
            node = node->right;
        }
    }
    count++;  // the empty link where the walk ended counts as one more step
    std::printf("%3d번째에 탐색 실패! 찾는 키가 없습니다!", count);
    JARYO_PICTURE(not_found(root, x));
    return nullptr;
}

}  // namespace jaryo::search_tree

// avl_vs_bst: the same nine keys inserted in the same order into an AVL tree and into a plain
// binary search tree; both print the same inorder sequence, but a search in the balanced tree
// visits fewer nodes (80: 3 against 5, the missing 76: 5 against 8) or as many (90: 4).
//
// Run it with ./run avl_vs_bst. Its trace begins:
//
//    ******* AVL 트리 출력 ******************
//
//   _50 _60 _70 _72 _73 _75 _78 _80 _90
//
//    AVL 트리에서 80 탐색 :   3번째에 탐색 성공
#include <cstdio>

#include "pictures/picture.h"
#include "trees/avl_tree.h"
#include "trees/binary_search_tree.h"
#include "trees/search_tree.h"
#ifdef JARYO_DRAWING
#include "trees/avl_tree_draw.h"
#endif

using namespace jaryo::avl_tree;
using namespace jaryo::binary_search_tree;
using namespace jaryo::search_tree;

// Each key of the inorder print: an underscore, the number and a blank.
constexpr char kKeyFormat[] = "_%d ";

int main() {
    SearchNode* root_AVL = nullptr;
    SearchNode* root_BST = nullptr;
    JARYO_PICTURE(planted(&root_AVL, &root_BST));

    insert_avl_node(&root_AVL, 50);
    insert_avl_node(&root_AVL, 60);
    insert_avl_node(&root_AVL, 70);  // rotate_rr at 50
    insert_avl_node(&root_AVL, 90);
    insert_avl_node(&root_AVL, 80);  // rotate_rl at 70
    insert_avl_node(&root_AVL, 75);  // rotate_rl at 60
    insert_avl_node(&root_AVL, 73);
    insert_avl_node(&root_AVL, 72);  // rotate_ll at 75
    insert_avl_node(&root_AVL, 78);  // rotate_lr at 80

    std::printf("\n ******* AVL 트리 출력 ****************** \n\n");
    display_inorder<kKeyFormat>(root_AVL);
    JARYO_PICTURE(printed(root_AVL, root_BST));

    std::printf("\n\n AVL 트리에서 80 탐색 : ");
    search_tree(root_AVL, 80);
    std::printf("\n\n AVL 트리에서 90 탐색 : ");
    search_tree(root_AVL, 90);
    std::printf("\n\n AVL 트리에서 76 탐색 : ");
    search_tree(root_AVL, 76);

    root_BST = insert_bst_node(nullptr, 50);
    insert_bst_node(root_BST, 60);
    insert_bst_node(root_BST, 70);
    insert_bst_node(root_BST, 90);
    insert_bst_node(root_BST, 80);
    insert_bst_node(root_BST, 75);
    insert_bst_node(root_BST, 73);
    insert_bst_node(root_BST, 72);
    insert_bst_node(root_BST, 78);

    std::printf("\n\n\n ******* BST 출력 ************************ \n\n");
    display_inorder<kKeyFormat>(root_BST);
    JARYO_PICTURE(printed(root_AVL, root_BST));

    std::printf("\n\n BST에서 80 탐색 : ");
    search_tree(root_BST, 80);
    std::printf("\n\n BST에서 90 탐색 : ");
    search_tree(root_BST, 90);
    std::printf("\n\n BST에서 76 탐색 : ");
    search_tree(root_BST, 76);

    std::getchar();
    return 0;
}

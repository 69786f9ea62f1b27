// Tree sort through the integer search tree (see sort_tree.h).
#include "sorting/sort_tree.h"

#include "pictures/picture.h"
#include "trees/search_tree.h"

#ifdef JARYO_DRAWING
#include "trees/search_tree_draw.h"
#endif

namespace jaryo::sort_tree {

using namespace jaryo::search_tree;
using namespace jaryo::binary_search_tree;

namespace {

constexpr char kSortedKey[] = "%d ";  // each key and one blank: 2 8 10

}  // namespace

void sort_tree(const int* a, int n) {
    // An empty array builds no tree and prints nothing.
    if (n <= 0) return;
    SearchNode* root = insert_bst_node(nullptr, a[0]);
    for (int i = 1; i < n; i++) insert_bst_node(root, a[i]);  // the root stays the first value
    display_inorder<kSortedKey>(root);
    JARYO_PICTURE(take_picture(draw_sorted_tree, root));
}

}  // namespace jaryo::sort_tree

// The integer search tree and the AVL tree called directly: the shapes that insertion and the
// four rotations leave behind, the search counts, and the cases the sample script never meets.
#include <initializer_list>
#include <string>

#include "testing/program_test.h"
#include "trees/avl_tree.h"
#include "trees/binary_search_tree.h"
#include "trees/search_tree.h"

namespace {

using namespace jaryo::avl_tree;
using namespace jaryo::binary_search_tree;
using namespace jaryo::search_tree;

using jaryo::test::capture_output;
using jaryo::test::ran_as;
using jaryo::test::run_in_child;
using jaryo::test::same_bytes;

// The tree written as key(left right), "-" for an empty subtree, a leaf as its bare key.
std::string shape(const SearchNode* node) {
    // Ends the recursion, and gives an empty tree a text of its own.
    if (node == nullptr) return "-";
    std::string key = std::to_string(node->data);
    // A node with one child falls through and shows its missing side as "-", so 50(- 60) and 50(40
    // -) stay distinct.
    if (node->left == nullptr && node->right == nullptr) return key;
    return key + "(" + shape(node->left) + " " + shape(node->right) + ")";
}

// Nothing rebalances here, so the order of the keys alone decides the shape. The first call gets a
// null root and returns the new node.
SearchNode* bst_of(std::initializer_list<int> keys) {
    SearchNode* root = nullptr;
    for (int key : keys) root = insert_bst_node(root, key);
    return root;
}

// Takes the root by address because a rotation may put another node on top. The keys must differ,
// since a duplicate ends the process.
SearchNode* avl_of(std::initializer_list<int> keys) {
    SearchNode* root = nullptr;
    for (int key : keys) insert_avl_node(&root, key);
    return root;
}

// These are named arrays because a string literal can't be a template argument, and
// display_inorder takes its format as one.
constexpr char kUnderscored[] = "_%d ";
constexpr char kPlain[] = "%d ";

TEST(SearchTree, InsertsInKeyOrderAndRefusesADuplicate) {
    SearchNode* root = bst_of({50, 60, 70, 90, 80, 75, 73, 72, 78});
    EXPECT_EQ("50(- 60(- 70(- 90(80(75(73(72 -) 78) -) -))))", shape(root));
    // The longest path is 50, 60, 70, 90, 80, 75, 73, 72, which is eight nodes.
    EXPECT_EQ(8, tree_height(root));

    SearchNode* returned = nullptr;
    std::string printed = capture_output([&] { returned = insert_bst_node(root, 75); });
    EXPECT_TRUE(same_bytes("\n 이미 같은 키가 있습니다! \n", printed));
    // Compares pointers: a refused key still hands back the same root, so a caller may assign the
    // result without checking it.
    EXPECT_EQ(root, returned);
    EXPECT_EQ("50(- 60(- 70(- 90(80(75(73(72 -) 78) -) -))))", shape(root));

    EXPECT_EQ("-5(-9 0(- 5))", shape(bst_of({-5, 0, -9, 5})));  // negative keys order as ints
}

TEST(SearchTree, PrintsInorderInTheFormatItsProgramChooses) {
    SearchNode* root = bst_of({69, 10, 30, 2, 16, 8, 31, 22});
    EXPECT_TRUE(same_bytes("2 8 10 16 22 30 31 69 ", capture_output([&] { display_inorder<kPlain>(root); })));
    EXPECT_TRUE(same_bytes("_2 _8 _10 _16 _22 _30 _31 _69 ",
                           capture_output([&] { display_inorder<kUnderscored>(root); })));
    // The cast gives the null pointer the tree's node type. An empty tree prints nothing.
    EXPECT_TRUE(
        same_bytes("", capture_output([] { display_inorder<kPlain>(static_cast<SearchNode*>(nullptr)); })));
}

TEST(SearchTree, CountsTheNodesASearchVisits) {
    SearchNode* sample = bst_of({50, 60, 70, 90, 80, 75, 73, 72, 78});
    // Ascending keys build a chain of right links, so key 10 is the tenth node. The two-digit
    // counts also show the padding to width three.
    SearchNode* chain = bst_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    struct Case {
        SearchNode* root;
        int key;
        const char* printed;
        bool found;
    } cases[] = {
        {nullptr, 5, "  1번째에 탐색 실패! 찾는 키가 없습니다!", false},  // the empty link counts
        {bst_of({5}), 5, "  1번째에 탐색 성공", true},
        {bst_of({5}), 7, "  2번째에 탐색 실패! 찾는 키가 없습니다!", false},
        {sample, 50, "  1번째에 탐색 성공", true},
        {sample, 72, "  8번째에 탐색 성공", true},                        // a leaf: its whole path
        {sample, 71, "  9번째에 탐색 실패! 찾는 키가 없습니다!", false},  // below that leaf: one more
        {sample, 99, "  5번째에 탐색 실패! 찾는 키가 없습니다!", false},
        {chain, 10, " 10번째에 탐색 성공", true},
        {chain, 13, " 13번째에 탐색 실패! 찾는 키가 없습니다!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SearchNode* node = nullptr;
        EXPECT_TRUE(same_bytes(c.printed, capture_output([&] { node = search_tree(c.root, c.key); })));
        if (c.found) {
            // ASSERT_NE leaves the test here on a null node, before the next line would read
            // through it.
            ASSERT_NE(nullptr, node);
            EXPECT_EQ(c.key, node->data);
        } else {
            EXPECT_EQ(nullptr, node);
        }
    }
}

// The balance is the left height minus the right height, and an empty tree has height 0. The chain
// 50, 60, 70 gives 0 - 2 = -2, while 50 with 40, 60 and 30 gives 2 - 1 = 1.
TEST(AvlTree, MeasuresHeightsAndBalanceFromTheSubtrees) {
    EXPECT_EQ(0, tree_height(nullptr));
    EXPECT_EQ(0, balance_factor(nullptr));
    SearchNode* leaf = bst_of({5});
    EXPECT_EQ(1, tree_height(leaf));
    EXPECT_EQ(0, balance_factor(leaf));
    SearchNode* chain = bst_of({50, 60, 70});
    EXPECT_EQ(3, tree_height(chain));
    EXPECT_EQ(-2, balance_factor(chain));
    EXPECT_EQ(2, balance_factor(bst_of({50, 40, 30})));
    EXPECT_EQ(1, balance_factor(bst_of({50, 40, 60, 30})));
}

// The four three-key shapes: the named rotation, applied to the plain tree, and the AVL
// insertion of the same keys both leave the middle key on top.
TEST(AvlTree, EachThreeKeyShapeEndsUnderItsMiddleKey) {
    struct Case {
        int keys[3];
        SearchNode* (*rotation)(SearchNode*);
        const char* name;
    } cases[] = {
        {{50, 60, 70}, rotate_rr, "rotate_rr"},
        {{70, 60, 50}, rotate_ll, "rotate_ll"},
        {{50, 70, 60}, rotate_rl, "rotate_rl"},
        {{70, 50, 60}, rotate_lr, "rotate_lr"},
    };
    for (const Case& c : cases) {
        // Every case expects the same string, so the rotation's name is what tells a failure
        // apart.
        SCOPED_TRACE(c.name);
        // The rotation gets the top node of the unbalanced tree and returns the new top, so its
        // result must replace the old root.
        EXPECT_EQ("60(50 70)", shape(c.rotation(bst_of({c.keys[0], c.keys[1], c.keys[2]}))));
        // Here insert_avl_node has to pick the rotation by itself.
        EXPECT_EQ("60(50 70)", shape(avl_of({c.keys[0], c.keys[1], c.keys[2]})));
    }
}

// In the first case 30 rises above 50, and its right child 40 becomes the left child of 50, which
// keeps the key order since 30 < 40 < 50. The first two trees are not out of balance: a rotation
// called directly turns the tree anyway. In the double rotations the middle key's own child, 45 or
// 55, moves across.
TEST(AvlTree, RotationsMoveTheInnerSubtreeAcross) {
    EXPECT_EQ("30(20 50(40 60))", shape(rotate_ll(bst_of({50, 30, 60, 20, 40}))));
    EXPECT_EQ("70(50(40 60) 80)", shape(rotate_rr(bst_of({50, 40, 70, 60, 80}))));
    EXPECT_EQ("40(30(20 -) 50(45 60))", shape(rotate_lr(bst_of({50, 30, 60, 20, 40, 45}))));
    EXPECT_EQ("60(50(40 55) 70(- 80))", shape(rotate_rl(bst_of({50, 40, 70, 60, 80, 55}))));
}

TEST(AvlTree, RebalanceRepairsOneNodeThroughItsReference) {
    SearchNode* balanced = bst_of({50, 40, 60});
    SearchNode* root = balanced;
    // A node within balance comes back untouched, and the reference still points to it.
    EXPECT_EQ(balanced, rebalance(&root));
    EXPECT_EQ(balanced, root);

    // A child with balance 0 takes the double rotation on either side.
    root = bst_of({50, 30, 20, 40});
    // At 50 the balance is 2 and its left child 30 has two leaves. A single rotation would give
    // 30(20 50(40 -)), so the expected shape tells the two apart.
    SearchNode* returned = rebalance(&root);
    EXPECT_EQ(returned, root);
    EXPECT_EQ("40(30(20 -) 50)", shape(root));
    root = bst_of({50, 70, 60, 80});
    // The mirror case, with balance -2 at 50. The new top is read through `root`, which rebalance
    // has updated.
    rebalance(&root);
    EXPECT_EQ("60(50 70(- 80))", shape(root));
}

// Each step builds on the tree the one before left, so the order of the rows is part of the test.
// Adding 75 puts it below 70, and 60 then has heights 1 and 3. The double rotation lifts 70 to the
// root, with 60 on its left and 80 on its right.
TEST(AvlTree, SampleKeysRotateAtTheirInsertions) {
    struct Step {
        int key;
        const char* shape;
    } steps[] = {
        {50, "50"},
        {60, "50(- 60)"},
        {70, "60(50 70)"},  // rotate_rr at 50
        {90, "60(50 70(- 90))"},
        {80, "60(50 80(70 90))"},        // rotate_rl at 70
        {75, "70(60(50 -) 80(75 90))"},  // rotate_rl at 60
        {73, "70(60(50 -) 80(75(73 -) 90))"},
        {72, "70(60(50 -) 80(73(72 75) 90))"},        // rotate_ll at 75
        {78, "70(60(50 -) 75(73(72 -) 80(78 90)))"},  // rotate_lr at 80
    };
    SearchNode* root = nullptr;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        SearchNode* returned = insert_avl_node(&root, step.key);
        // The returned node must be the tree's root after the insertion, not the node just added.
        EXPECT_EQ(returned, root);
        EXPECT_EQ(step.shape, shape(root));
    }
    // Nine keys can't fit in three levels, which hold seven, so 4 is the least possible height.
    // The plain tree of the same keys has height 8.
    EXPECT_EQ(4, tree_height(root));
}

TEST(AvlTree, DuplicateKeyEndsTheProcessWithStatus1) {
    // Runs in a child process because the duplicate ends the process, which would otherwise stop
    // the test program too. The first five keys print nothing, so the message is the whole output.
    auto run = run_in_child([] {
        SearchNode* root = avl_of({50, 60, 70, 90, 80});
        insert_avl_node(&root, 80);
    });
    EXPECT_TRUE(ran_as(run, "\n 이미 같은 키가 있습니다! \n", 1));
}

}  // namespace

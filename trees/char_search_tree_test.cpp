// The character search tree called directly: the shapes each kind of deletion leaves behind,
// which the menu's printout in key order cannot show, and keys compared as signed bytes.
#include "trees/char_search_tree.h"
#include "trees/binary_search_tree.h"

#include <string>

#include "testing/program_test.h"

namespace {

using namespace jaryo::binary_search_tree;
using namespace jaryo::char_search_tree;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

// The tree written as key(left right), "-" for an empty subtree, a leaf as its bare key.
std::string shape(const BstNode* node) {
    if (node == nullptr) return "-";
    std::string key(1, static_cast<char>(node->data));
    if (node->left == nullptr && node->right == nullptr) return key;
    return key + "(" + shape(node->left) + " " + shape(node->right) + ")";
}

BstNode* tree_of(const std::string& keys) {
    BstNode* root = nullptr;
    for (char key : keys) root = insert_bst_node(root, static_cast<signed char>(key));
    return root;
}

constexpr char kKeyFormat[] = "%c_";  // as bst_menu prints a key

const std::string kSampleKeys = "GIHDBMNAJEQ";
const std::string kSampleShape = "G(D(B(A -) E) I(H M(J N(- Q))))";

// What delete_bst_node printed; the tree it left stays in *root.
std::string deleted(BstNode** root, char key) {
    return capture_output([&] { delete_bst_node(root, static_cast<signed char>(key)); });
}

TEST(CharSearchTree, InsertsTheSampleKeysAndRefusesADuplicate) {
    BstNode* root = tree_of(kSampleKeys);
    EXPECT_EQ(kSampleShape, shape(root));
    BstNode* returned = nullptr;
    std::string printed = capture_output([&] { returned = insert_bst_node(root, 'E'); });
    EXPECT_TRUE(same_bytes("\n 이미 같은 키가 있습니다! \n", printed));
    EXPECT_EQ(root, returned);
    EXPECT_EQ(kSampleShape, shape(root));
    EXPECT_TRUE(
        same_bytes("A_B_D_E_G_H_I_J_M_N_Q_", capture_output([&] { display_inorder<kKeyFormat>(root); })));
    EXPECT_TRUE(
        same_bytes("", capture_output([] { display_inorder<kKeyFormat>(static_cast<BstNode*>(nullptr)); })));
}

TEST(CharSearchTree, DeletesLeavesAndNodesWithOneChild) {
    struct Case {
        char key;
        const char* shape;
    } cases[] = {
        {'A', "G(D(B E) I(H M(J N(- Q))))"},  // a leaf on the left of its parent
        {'Q', "G(D(B(A -) E) I(H M(J N)))"},  // a leaf on the right of its parent
        {'B', "G(D(A E) I(H M(J N(- Q))))"},  // its only child, on the left, moves up
        {'N', "G(D(B(A -) E) I(H M(J Q)))"},  // its only child, on the right, moves up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        BstNode* root = tree_of(kSampleKeys);
        EXPECT_TRUE(same_bytes("", deleted(&root, c.key)));
        EXPECT_EQ(c.shape, shape(root));
    }
}

TEST(CharSearchTree, ANodeWithTwoChildrenTakesItsPredecessorsKey) {
    // D's left child B has no right child: B is the predecessor, and its left child A
    // becomes the left child of the node that held D.
    BstNode* root = tree_of(kSampleKeys);
    BstNode* d_node = root->left;
    EXPECT_TRUE(same_bytes("", deleted(&root, 'D')));
    EXPECT_EQ("G(B(A E) I(H M(J N(- Q))))", shape(root));
    EXPECT_EQ(d_node, root->left);

    // The root: E, the largest key on its left, is reached by going right from D.
    root = tree_of(kSampleKeys);
    BstNode* g_node = root;
    EXPECT_TRUE(same_bytes("", deleted(&root, 'G')));
    EXPECT_EQ("E(D(B(A -) -) I(H M(J N(- Q))))", shape(root));
    EXPECT_EQ(g_node, root);

    // A predecessor reached by going right hands its left subtree to its parent's right.
    root = tree_of("MDPBHF");
    EXPECT_TRUE(same_bytes("", deleted(&root, 'M')));
    EXPECT_EQ("H(D(B F) P)", shape(root));
}

TEST(CharSearchTree, DeletingTheRootReplacesTheRootPointer) {
    BstNode* root = tree_of("GI");
    deleted(&root, 'G');
    EXPECT_EQ("I", shape(root));
    root = tree_of("GD");
    deleted(&root, 'G');
    EXPECT_EQ("D", shape(root));
    deleted(&root, 'D');
    EXPECT_EQ(nullptr, root);
    EXPECT_EQ("K", shape(root = insert_bst_node(root, 'K')));
}

TEST(CharSearchTree, AbsentKeysChangeNothing) {
    BstNode* root = tree_of(kSampleKeys);
    for (char key : std::string("CFZag\x80")) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(same_bytes("\n 찾는 키가 이진 트리에 없습니다!!", deleted(&root, key)));
        BstNode* node = root;
        EXPECT_TRUE(same_bytes("\n 찾는 키가 없습니다!", capture_output([&] {
                                   node = search_bst(root, static_cast<signed char>(key));
                               })));
        EXPECT_EQ(nullptr, node);
    }
    EXPECT_EQ(kSampleShape, shape(root));

    BstNode* empty = nullptr;
    EXPECT_TRUE(same_bytes("\n 찾는 키가 이진 트리에 없습니다!!", deleted(&empty, 'G')));
    EXPECT_TRUE(same_bytes("\n 찾는 키가 없습니다!", capture_output([] { search_bst(nullptr, 'G'); })));
}

TEST(CharSearchTree, FindsEveryKeyWithoutPrinting) {
    BstNode* root = tree_of(kSampleKeys);
    for (char key : kSampleKeys) {
        SCOPED_TRACE(key);
        BstNode* node = nullptr;
        EXPECT_TRUE(
            same_bytes("", capture_output([&] { node = search_bst(root, static_cast<signed char>(key)); })));
        ASSERT_NE(nullptr, node);
        EXPECT_EQ(key, node->data);
    }
}

// Bytes from 0x80 up are negative as signed bytes: 0x80 is the smallest key, then 0xFF,
// then every ASCII key.
TEST(CharSearchTree, KeysCompareAsSignedBytes) {
    BstNode* root = tree_of(
        "G\x7F"
        "A\xFF\x80"
        "0");
    EXPECT_TRUE(
        same_bytes("\x80_\xFF_0_A_G_\x7F_", capture_output([&] { display_inorder<kKeyFormat>(root); })));
    EXPECT_EQ("G(A(\xFF(\x80 0) -) \x7F)", shape(root));
    EXPECT_TRUE(same_bytes("", deleted(&root, '\x80')));
    EXPECT_TRUE(same_bytes("\xFF_0_A_G_\x7F_", capture_output([&] { display_inorder<kKeyFormat>(root); })));
}

}  // namespace

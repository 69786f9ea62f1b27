// The three walks, the folder sizes and the threaded tree called directly, for the trees the
// scripts never build.
#include <string>

#include "testing/program_test.h"
#include "trees/binary_tree.h"
#include "trees/folder_tree.h"
#include "trees/threaded_binary_tree.h"

namespace {

using namespace jaryo::binary_tree;
using namespace jaryo::folder_tree;
using namespace jaryo::threaded_binary_tree;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

TEST(BinaryTree, WalksOfAnEmptyTreeAndOfALeaf) {
    for (auto walk : {preorder, inorder, postorder}) {
        EXPECT_TRUE(same_bytes("", capture_output([&] { walk(nullptr); })));
        BinTreeNode* leaf = make_tree_node('x', nullptr, nullptr);
        EXPECT_TRUE(same_bytes("x", capture_output([&] { walk(leaf); })));
    }
}

TEST(BinaryTree, OneSidedTreesKeepTheirWalkOrders) {
    // a above b (a left child) above c (a right child).
    BinTreeNode* root =
        make_tree_node('a', make_tree_node('b', nullptr, make_tree_node('c', nullptr, nullptr)), nullptr);
    EXPECT_TRUE(same_bytes("abc", capture_output([&] { preorder(root); })));
    EXPECT_TRUE(same_bytes("bca", capture_output([&] { inorder(root); })));
    EXPECT_TRUE(same_bytes("cba", capture_output([&] { postorder(root); })));
}

// The sample folders: drive C holds 317 MB, drive D 293 MB.
struct Folders {
    FolderNode* drive_c;
    FolderNode* drive_d;
    FolderNode* computer;
};

Folders sample_folders() {
    FolderNode* f68 =
        make_folder_node(68, make_folder_node(55, nullptr, nullptr), make_folder_node(120, nullptr, nullptr));
    FolderNode* f2 =
        make_folder_node(2, make_folder_node(200, nullptr, nullptr), make_folder_node(100, nullptr, nullptr));
    FolderNode* drive_d = make_folder_node(10, make_folder_node(40, nullptr, nullptr), f68);
    FolderNode* drive_c = make_folder_node(0, f2, make_folder_node(15, nullptr, nullptr));
    return {drive_c, drive_d, make_folder_node(0, drive_c, drive_d)};
}

TEST(FolderTree, AMeasurementWithoutAResetAddsToTheLastOne) {
    Folders folders = sample_folders();
    total_size = 0;
    EXPECT_EQ(317, postorder_size(folders.drive_c));
    EXPECT_EQ(634, postorder_size(folders.drive_c));
    EXPECT_EQ(634, postorder_size(nullptr));  // an empty tree returns the total as it stands
    EXPECT_EQ(634, total_size);

    total_size = 0;
    EXPECT_EQ(293, postorder_size(folders.drive_d));
    total_size = 0;
    EXPECT_EQ(610, postorder_size(folders.computer));
    total_size = 0;
    EXPECT_EQ(0, postorder_size(make_folder_node(0, nullptr, nullptr)));
}

// The sample threaded tree A*B-C/D: threads from A to *, B to - and C to /.
struct Threaded {
    ThreadedNode* nodes[7];  // in inorder: A * B - C / D
    ThreadedNode* root;
};

Threaded sample_threaded() {
    ThreadedNode* d = make_threaded_node('D', nullptr, nullptr, 0);
    ThreadedNode* c = make_threaded_node('C', nullptr, nullptr, 1);
    ThreadedNode* b = make_threaded_node('B', nullptr, nullptr, 1);
    ThreadedNode* a = make_threaded_node('A', nullptr, nullptr, 1);
    ThreadedNode* divide = make_threaded_node('/', c, d, 0);
    ThreadedNode* times = make_threaded_node('*', a, b, 0);
    ThreadedNode* minus = make_threaded_node('-', times, divide, 0);
    a->right = times;
    b->right = minus;
    c->right = divide;
    return {{a, times, b, minus, c, divide, d}, minus};
}

TEST(ThreadedTree, EachNodeLeadsToItsInorderSuccessor) {
    Threaded tree = sample_threaded();
    for (int i = 0; i < 6; i++) {
        SCOPED_TRACE(tree.nodes[i]->data);
        EXPECT_EQ(tree.nodes[i + 1], find_inorder_successor(tree.nodes[i]));
    }
    EXPECT_EQ(nullptr, find_inorder_successor(tree.nodes[6]));  // D, the last, has no thread
}

TEST(ThreadedTree, ARightLinkWithoutTheFlagIsAChild) {
    // a's right link is a real child b, whose left descendant c comes next in inorder.
    ThreadedNode* c = make_threaded_node('c', nullptr, nullptr, 0);
    ThreadedNode* b = make_threaded_node('b', c, nullptr, 0);
    ThreadedNode* a = make_threaded_node('a', nullptr, b, 0);
    c->right = b;
    c->is_thread_right = 1;
    EXPECT_EQ(c, find_inorder_successor(a));
    EXPECT_EQ(b, find_inorder_successor(c));
    EXPECT_TRUE(same_bytes("  a  c  b", capture_output([&] { threaded_inorder(a); })));

    // Only the value 1 marks a thread: with another flag the link is followed down as a child.
    ThreadedNode* leaf = make_threaded_node('y', nullptr, nullptr, 0);
    ThreadedNode* x = make_threaded_node('x', nullptr, leaf, 2);
    EXPECT_EQ(leaf, find_inorder_successor(x));
}

TEST(ThreadedTree, WalksAnEmptyTreeOneNodeAndTheSample) {
    EXPECT_TRUE(same_bytes("", capture_output([] { threaded_inorder(nullptr); })));
    ThreadedNode* one = make_threaded_node('z', nullptr, nullptr, 0);
    EXPECT_TRUE(same_bytes("  z", capture_output([&] { threaded_inorder(one); })));
    Threaded tree = sample_threaded();
    EXPECT_TRUE(same_bytes("  A  *  B  -  C  /  D", capture_output([&] { threaded_inorder(tree.root); })));
}

}  // namespace

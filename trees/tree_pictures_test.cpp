// The pictures of the trees: nodes with their two links, the notes under the keys (visit
// numbers, balance factors), threads, the heap as a tree and as its array, and the marks of
// the insertions, deletions and searches just done.
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "pictures/picture_test.h"
#include "testing/program_test.h"
#include "trees/avl_tree.h"
#include "trees/avl_tree_draw.h"
#include "trees/binary_tree.h"
#include "trees/binary_tree_draw.h"
#include "trees/char_search_tree.h"
#include "trees/char_search_tree_draw.h"
#include "trees/folder_tree.h"
#include "trees/folder_tree_draw.h"
#include "trees/heap.h"
#include "trees/heap_draw.h"
#include "trees/search_tree.h"
#include "trees/search_tree_draw.h"
#include "trees/threaded_binary_tree.h"

namespace {

using namespace jaryo::avl_tree;
using namespace jaryo::binary_tree;
using namespace jaryo::char_search_tree;
using namespace jaryo::folder_tree;
using namespace jaryo::heap;
using namespace jaryo::search_tree;
using namespace jaryo::threaded_binary_tree;
using jaryo::dot::Picture;
using jaryo::test::capture_output;
using jaryo::test::picture_lines_taken_by;
using jaryo::test::picture_of;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::same_bytes;

// The one picture `fn` takes (its output swallowed), or an empty text when it takes none or more.
std::string picture_taken_by(const std::function<void()>& fn) {
    std::vector<std::string> pictures = picture_lines_taken_by(fn);
    return pictures.size() == 1 ? pictures[0] : "";
}

SearchNode* int_tree_of(std::initializer_list<int> keys) {
    SearchNode* root = nullptr;
    for (int key : keys) root = insert_bst_node(root, key);
    return root;
}

std::string picture_of_int_tree(const SearchNode* root) {
    return picture_of([root](Picture* picture) { draw_search_tree(picture, root); }).lines;
}

TEST(SearchTreePicture, ShowsTheNewNodesThenASearchsPathAndWhatItFound) {
    EXPECT_TRUE(same_bytes("root NULL\n", picture_of_int_tree(nullptr)));

    SearchNode* root = int_tree_of({50, 30, 70});
    EXPECT_TRUE(
        same_bytes("root -> 50\n"
                   "50 added\n50.left -> 30\n50.right -> 70\n"
                   "30 added\n30.left NULL\n30.right NULL\n"
                   "70 added\n70.left NULL\n70.right NULL\n"
                   "legend 삽입\n",
                   picture_of_int_tree(root)));

    // The search prints its count, then draws the nodes it passed and the one it found.
    EXPECT_TRUE(
        same_bytes("root -> 50\n"
                   "50 compared\n50.left -> 30\n50.right -> 70\n"
                   "30\n30.left NULL\n30.right NULL\n"
                   "70 found\n70.left NULL\n70.right NULL\n"
                   "legend 찾음, 탐색한 노드\n",
                   picture_taken_by([root] { search_tree(root, 70); })));
    EXPECT_TRUE(
        same_bytes("root -> 50\n"
                   "50 compared\n50.left -> 30\n50.right -> 70\n"
                   "30\n30.left NULL\n30.right NULL\n"
                   "70 compared\n70.left -> NULL\n70.right NULL\n"
                   "NULL compared\n"
                   "legend 탐색한 노드\n",
                   picture_taken_by([root] { search_tree(root, 60); })));
    EXPECT_TRUE(same_bytes("root NULL\n", picture_taken_by([] { search_tree(nullptr, 60); })));
}

// A search's picture passes as many places as its trace counts, the empty link a failed search
// ends at among them, and its caption names the tree as the trace does.
TEST(SearchTreePicture, CountsWhatTheTraceCountsAndNamesTheTree) {
    static SearchNode* root;  // a tree is named by its pointer, which must outlive the test
    root = int_tree_of({50, 30, 70, 60, 80, 55});
    name_search_tree(&root, "AVL 트리", "root_AVL");
    picture_of_int_tree(root);  // the nodes are no longer new
    const struct {
        int key;
        const char* caption;
    } searches[] = {
        {55, "AVL 트리에서 55 탐색: 50 → 70 → 60 → 55, 4번 비교로 찾음"},
        {65, "AVL 트리에서 65 탐색: 50 → 70 → 60 → NULL, 4번째에 빈 링크에 닿아 실패"},
        {10, "AVL 트리에서 10 탐색: 50 → 30 → NULL, 3번째에 빈 링크에 닿아 실패"},
    };
    for (const auto& search : searches) {
        std::vector<PictureText> pictures;
        const std::string trace =
            capture_output([&] { pictures = pictures_taken_by([&] { search_tree(root, search.key); }); });
        ASSERT_EQ(pictures.size(), 1u);
        int passed = 0;
        for (std::size_t at = pictures[0].lines.find(" compared\n"); at != std::string::npos;
             at = pictures[0].lines.find(" compared\n", at + 1))
            passed++;
        const bool found = pictures[0].lines.find(" found\n") != std::string::npos;
        EXPECT_EQ(passed + (found ? 1 : 0), std::atoi(trace.c_str())) << trace;  // "  4번째에 ..."
        EXPECT_NE(pictures[0].lines.find("root_AVL -> 50\n"), std::string::npos);
        EXPECT_NE(pictures[0].listed.find(std::string("\t") + search.caption), std::string::npos)
            << pictures[0].listed;
    }
}

// Tree sort's picture numbers each key by its place in the inorder walk, the sorted output.
TEST(SearchTreePicture, TreeSortNumbersTheKeysInInorder) {
    SearchNode* root = int_tree_of({50, 70, 30});
    EXPECT_TRUE(
        same_bytes("root -> 50\n"
                   "50\n50.left -> 30\n50.right -> 70\n50.note 2\n"
                   "30\n30.left NULL\n30.right NULL\n30.note 1\n"
                   "70\n70.left NULL\n70.right NULL\n70.note 3\n"
                   "note 키 아래의 수: 중위 순회의 방문 순서, 곧 정렬된 출력에서의 자리\n",
                   picture_of([root](Picture* p) { draw_sorted_tree(p, root); }).lines));
}

// Each insertion into the AVL tree is a picture of its own; one that rotates names the
// rotation, the node where the balance broke and the node that rose, and marks the nodes turned.
TEST(AvlPicture, NamesEachRotationAndMarksTheNodesItTurns) {
    const struct {
        std::initializer_list<int> keys;
        const char* caption;
    } insertions[] = {
        {{30, 20, 10}, "AVL 트리에 10 삽입: 30에서 균형이 깨져 LL 회전, 20이 올라감"},
        {{10, 20, 30}, "AVL 트리에 30 삽입: 10에서 균형이 깨져 RR 회전, 20이 올라감"},
        {{30, 10, 20}, "AVL 트리에 20 삽입: 30에서 균형이 깨져 LR 회전, 20이 올라감"},
        {{10, 30, 25}, "AVL 트리에 25 삽입: 10에서 균형이 깨져 RL 회전, 25가 올라감"},
    };
    for (const auto& insertion : insertions) {
        SearchNode* avl = nullptr;
        PictureText last;
        for (int key : insertion.keys) {
            insert_avl_node(&avl, key);
            last = picture_of([avl](Picture* p) { draw_avl_and_bst(p, avl, nullptr); });
        }
        EXPECT_NE(last.listed.find(std::string("\t") + insertion.caption), std::string::npos) << last.listed;
        EXPECT_NE(last.lines.find("legend 삽입, 회전한 노드\n"), std::string::npos) << last.lines;
    }
    // 20 rises through 10 and then through 30: the two turned nodes marked, the new one inserted.
    SearchNode* avl = nullptr;
    PictureText last;
    for (int key : {30, 10, 20}) {
        insert_avl_node(&avl, key);
        last = picture_of([avl](Picture* p) { draw_avl_and_bst(p, avl, nullptr); });
    }
    EXPECT_NE(last.lines.find("root_AVL -> 20\n20 added\n"), std::string::npos) << last.lines;
    EXPECT_NE(last.lines.find("\n10 compared\n"), std::string::npos);
    EXPECT_NE(last.lines.find("\n30 compared\n"), std::string::npos);
    // Without a rotation, the caption says why none was needed.
    SearchNode* small = nullptr;
    insert_avl_node(&small, 10);
    EXPECT_NE(picture_of([small](Picture* p) {
                  draw_avl_and_bst(p, small, nullptr);
              }).listed.find("\tAVL 트리에 10 삽입: 균형 인수가 모두 -1, 0, 1이라 회전 없음"),
              std::string::npos);
}

// The program's two tree pointers, planted as avl_vs_bst plants them: they outlive each test.
SearchNode* planted_avl;
SearchNode* planted_bst;

// The pictures `insertions` takes into the two planted trees, both empty at the start.
std::vector<PictureText> pictures_of_planted_trees(void (*insertions)()) {
    planted_avl = nullptr;
    planted_bst = nullptr;
    planted(&planted_avl, &planted_bst);
    std::vector<PictureText> pictures;
    capture_output([&] { pictures = pictures_taken_by(insertions); });
    planted(nullptr, nullptr);
    return pictures;
}

// An insertion that breaks the balance is two pictures: before the rotation, the node at +2 or
// -2 marked and the rotation it needs named; after it, the tree balanced again. The plain tree
// takes one picture an insertion.
TEST(AvlPicture, ShowsTheBrokenBalanceBeforeTheRotationAndTheTreeAfterIt) {
    std::vector<PictureText> pictures = pictures_of_planted_trees([] {
        for (int key : {30, 10, 20}) insert_avl_node(&planted_avl, key);
        planted_bst = insert_bst_node(nullptr, 30);
        insert_bst_node(planted_bst, 10);
    });
    ASSERT_EQ(pictures.size(), 6u);
    const char* const captions[] = {
        "AVL 트리에 30 삽입: 균형 인수가 모두 -1, 0, 1이라 회전 없음",
        "AVL 트리에 10 삽입: 균형 인수가 모두 -1, 0, 1이라 회전 없음",
        "AVL 트리에 20 삽입: 아래에서부터 처음 균형이 깨진 30(균형 인수 2)에 LR 회전이 필요함",
        "AVL 트리에 20 삽입: 30에서 균형이 깨져 LR 회전, 20이 올라감",
        "BST에 30 삽입",
        "BST에 10 삽입",
    };
    for (std::size_t i = 0; i < pictures.size(); i++) {
        EXPECT_NE(pictures[i].listed.find(std::string("\t") + captions[i]), std::string::npos)
            << pictures[i].listed;
    }
    const std::string note = "note 키 아래의 수: 균형 인수 (왼쪽 높이 - 오른쪽 높이)\n";
    EXPECT_TRUE(same_bytes(note + "root_AVL -> 30\n"
                                  "30 found\n30.left -> 10\n30.right NULL\n30.note 2\n"
                                  "10\n10.left NULL\n10.right -> 20\n10.note -1\n"
                                  "20 added\n20.left NULL\n20.right NULL\n20.note 0\n"
                                  "root_BST NULL\n"
                                  "legend 균형이 깨진 노드, 삽입\n",
                           pictures[2].lines));
    EXPECT_TRUE(same_bytes(note + "root_AVL -> 20\n"
                                  "20 added\n20.left -> 10\n20.right -> 30\n20.note 0\n"
                                  "10 compared\n10.left NULL\n10.right NULL\n10.note 0\n"
                                  "30 compared\n30.left NULL\n30.right NULL\n30.note 0\n"
                                  "root_BST NULL\n"
                                  "legend 삽입, 회전한 노드\n",
                           pictures[3].lines));
    EXPECT_NE(pictures[5].lines.find("root_BST -> 30\n30\n30.left -> 10\n"), std::string::npos)
        << pictures[5].lines;
}

// Above the lowest node out of balance, its ancestors may stand at +2 or -2 too until its
// rotation: the picture shows their balance as it is, and marks and names the lowest one, the
// one rebalance turns.
TEST(AvlPicture, NamesTheLowestNodeOutOfBalanceWhenItsAncestorsAreToo) {
    std::vector<PictureText> pictures = pictures_of_planted_trees([] {
        for (int key : {50, 40, 60, 70, 80}) insert_avl_node(&planted_avl, key);
    });
    ASSERT_EQ(pictures.size(), 6u);
    EXPECT_NE(pictures[4].listed.find(
                  "\tAVL 트리에 80 삽입: 아래에서부터 처음 균형이 깨진 60(균형 인수 -2)에 RR 회전이 "
                  "필요함"),
              std::string::npos)
        << pictures[4].listed;
    EXPECT_NE(pictures[4].lines.find("50\n50.left -> 40\n50.right -> 60\n50.note -2\n"), std::string::npos)
        << pictures[4].lines;
    EXPECT_NE(pictures[4].lines.find("60 found\n60.left NULL\n60.right -> 70\n60.note -2\n"),
              std::string::npos)
        << pictures[4].lines;
}

// The balanced tree and the plain one side by side, each key with its balance factor.
TEST(AvlPicture, ShowsBothTreesWithTheirBalanceFactors) {
    SearchNode* avl = nullptr;
    for (int key : {10, 20, 30}) insert_avl_node(&avl, key);  // 20 rises
    const std::string note = "note 키 아래의 수: 균형 인수 (왼쪽 높이 - 오른쪽 높이)\n";
    EXPECT_TRUE(same_bytes(note + "root_AVL -> 20\n"
                                  "20 added\n20.left -> 10\n20.right -> 30\n20.note 0\n"
                                  "10 added\n10.left NULL\n10.right NULL\n10.note 0\n"
                                  "30 added\n30.left NULL\n30.right NULL\n30.note 0\n"
                                  "root_BST NULL\n"
                                  "legend 삽입\n",
                           picture_of([avl](Picture* p) { draw_avl_and_bst(p, avl, nullptr); }).lines));

    SearchNode* bst = int_tree_of({10, 20, 30});
    EXPECT_TRUE(same_bytes(note + "root_AVL -> 20\n"
                                  "20\n20.left -> 10\n20.right -> 30\n20.note 0\n"
                                  "10\n10.left NULL\n10.right NULL\n10.note 0\n"
                                  "30\n30.left NULL\n30.right NULL\n30.note 0\n"
                                  "root_BST -> 10\n"
                                  "10 added\n10.left NULL\n10.right -> 20\n10.note -2\n"
                                  "20 added\n20.left NULL\n20.right -> 30\n20.note -1\n"
                                  "30 added\n30.left NULL\n30.right NULL\n30.note 0\n"
                                  "legend 삽입\n",
                           picture_of([avl, bst](Picture* p) { draw_avl_and_bst(p, avl, bst); }).lines));
}

BstNode* char_tree_of(const char* keys) {
    BstNode* root = nullptr;
    for (const char* key = keys; *key != '\0'; key++) root = insert_bst_node(root, *key);
    return root;
}

std::string picture_of_char_tree(const BstNode* root) {
    return picture_of([root](Picture* picture) { draw_char_tree(picture, root); }).lines;
}

// A deleted node shows dashed beside the tree, its links still drawn where they led.
TEST(CharTreePicture, ShowsTheDeletedNodesAndASearchsPath) {
    BstNode* root = char_tree_of("GDKBE");
    picture_of_char_tree(root);  // the nodes are no longer new
    capture_output([&root] {
        delete_bst_node(&root, 'E');  // a leaf
        delete_bst_node(&root, 'D');  // one child, B, takes its place
    });
    EXPECT_TRUE(
        same_bytes("root -> G\n"
                   "G\nG.left -> B\nG.right -> K\n"
                   "B\nB.left NULL\nB.right NULL\n"
                   "K\nK.left NULL\nK.right NULL\n"
                   "E removed\nE.llink NULL\nE.rlink NULL\n"
                   "D removed\nD.llink ..> B\nD.rlink NULL\n"
                   "legend 삭제\n",
                   picture_of_char_tree(root)));

    capture_output([&root] { search_bst(root, 'K'); });
    EXPECT_TRUE(
        same_bytes("root -> G\n"
                   "G compared\nG.left -> B\nG.right -> K\n"
                   "B\nB.left NULL\nB.right NULL\n"
                   "K found\nK.left NULL\nK.right NULL\n"
                   "legend 찾음, 탐색한 노드\n",
                   picture_of_char_tree(root)));

    BstNode* one = char_tree_of("G");
    picture_of_char_tree(one);
    delete_bst_node(&one, 'G');
    EXPECT_TRUE(same_bytes("root NULL\nG removed\nG.llink NULL\nG.rlink NULL\nlegend 삭제\n",
                           picture_of_char_tree(one)));
}

// The sample tree a program starts from is no insertion; a node with two children keeps its
// place and takes its predecessor's key, and the picture says which key went and which came.
TEST(CharTreePicture, NamesTheKeyDeletedAndTheKeyMovedIntoItsPlace) {
    BstNode* root = char_tree_of("GDKBE");
    planted(root);
    PictureText sample = picture_of([root](Picture* p) { draw_char_tree(p, root); });
    EXPECT_EQ(sample.lines.find(" added"), std::string::npos) << sample.lines;
    EXPECT_NE(sample.listed.find("\t이진 탐색 트리: 중위 순회로 출력하면 키의 오름차순"), std::string::npos);

    capture_output([&root] { delete_bst_node(&root, 'G'); });  // E, the largest on G's left, moves up
    PictureText deleted = picture_of([root](Picture* p) { draw_char_tree(p, root); });
    EXPECT_TRUE(same_bytes(
        "root -> E\n"
        "E added\nE.left -> D\nE.right -> K\nE.note G를 지우고 E를 옮겨 옴\n"
        "D\nD.left -> B\nD.right NULL\n"
        "B\nB.left NULL\nB.right NULL\n"
        "K\nK.left NULL\nK.right NULL\n"
        "E: G의 자리로 옮김 removed\nE: G의 자리로 옮김.llink NULL\nE: G의 자리로 옮김.rlink NULL\n"
        "legend 옮겨 온 키, 삭제\n",
        deleted.lines));
    EXPECT_NE(deleted.listed.find("\tG 삭제: 자식이 둘이라 왼쪽 서브트리에서 가장 큰 E를 G의 노드로 옮기고 "
                                  "E의 노드를 해제"),
              std::string::npos)
        << deleted.listed;

    // The next picture is of the next operation only.
    capture_output([&root] { search_bst(root, 'K'); });
    PictureText searched = picture_of([root](Picture* p) { draw_char_tree(p, root); });
    EXPECT_NE(searched.listed.find("\tK 탐색: E → K, 2번 비교"), std::string::npos) << searched.listed;
    EXPECT_EQ(searched.lines.find(" added"), std::string::npos);
    capture_output([&root] { search_bst(root, 'A'); });
    searched = picture_of([root](Picture* p) { draw_char_tree(p, root); });
    EXPECT_NE(searched.listed.find("\t탐색: E → D → B, 3번 비교해도 찾는 키가 없음"), std::string::npos)
        << searched.listed;
}

// Each walk's picture numbers the nodes in the order that walk prints them.
TEST(WalkPicture, NumbersTheNodesInTheOrderOfTheWalk) {
    BinTreeNode* times =
        make_tree_node('*', make_tree_node('A', nullptr, nullptr), make_tree_node('B', nullptr, nullptr));
    auto walk_picture = [times](Walk walk) {
        return picture_of([times, walk](Picture* p) { draw_walk(p, times, walk); }).lines;
    };
    auto numbered = [](const char* walk, const char* star, const char* a, const char* b) {
        return std::string("note 문자 아래의 수: ") + walk + "의 방문 순서\n" +
               "root -> *\n*\n*.left -> A\n*.right -> B\n*.note " + star + "\n" +
               "A\nA.left NULL\nA.right NULL\nA.note " + a + "\n" +  //
               "B\nB.left NULL\nB.right NULL\nB.note " + b + "\n";
    };
    EXPECT_TRUE(same_bytes(numbered("전위 순회", "1", "2", "3"), walk_picture(Walk::preorder)));
    EXPECT_TRUE(same_bytes(numbered("중위 순회", "2", "1", "3"), walk_picture(Walk::inorder)));
    EXPECT_TRUE(same_bytes(numbered("후위 순회", "3", "1", "2"), walk_picture(Walk::postorder)));
}

// The folders a measurement added up are marked, each numbered by its place in the postorder
// walk (subfolders first), and the sum stands beside the tree.
TEST(FolderPicture, NumbersTheFoldersInTheOrderTheWalkAddedThemUp) {
    FolderNode* five = make_folder_node(5, nullptr, nullptr);
    FolderNode* seven = make_folder_node(7, nullptr, nullptr);
    FolderNode* ten = make_folder_node(10, five, seven);
    auto measured = [ten](const FolderNode* folder) {
        total_size = 0;
        postorder_size(folder);
        return picture_of([ten](Picture* p) { draw_folder_tree(p, ten); }).lines;
    };
    const std::string numbered = "note 폴더 아래의 수: 후위 순회로 더한 순서 (하위 폴더가 먼저)\n";
    EXPECT_TRUE(same_bytes("note total_size = 7 M\n" + numbered +
                               "root -> 10 M\n"
                               "10 M\n10 M.left -> 5 M\n10 M.right -> 7 M\n"
                               "5 M\n5 M.left NULL\n5 M.right NULL\n"
                               "7 M settled\n7 M.left NULL\n7 M.right NULL\n7 M.note 1\n"
                               "legend 합산한 폴더\n",
                           measured(seven)));
    EXPECT_TRUE(same_bytes("note total_size = 22 M\n" + numbered +
                               "root -> 10 M\n"
                               "10 M settled\n10 M.left -> 5 M\n10 M.right -> 7 M\n10 M.note 3\n"
                               "5 M settled\n5 M.left NULL\n5 M.right NULL\n5 M.note 1\n"
                               "7 M settled\n7 M.left NULL\n7 M.right NULL\n7 M.note 2\n"
                               "legend 합산한 폴더\n",
                           measured(ten)));
    // Before any measurement, nothing is numbered.
    EXPECT_TRUE(
        same_bytes("note total_size = 0 M\n"
                   "root -> 10 M\n"
                   "10 M\n10 M.left -> 5 M\n10 M.right -> 7 M\n"
                   "5 M\n5 M.left NULL\n5 M.right NULL\n"
                   "7 M\n7 M.left NULL\n7 M.right NULL\n",
                   measured(nullptr)));

    // A folder the trace names is drawn by its name and its own size, and the caption names the
    // folder measured as the trace does.
    folders_made(nullptr, nullptr, ten);  // ten stands as drive D
    total_size = 0;
    postorder_size(ten);
    PictureText named = picture_of([ten](Picture* p) { draw_folder_tree(p, ten); });
    EXPECT_NE(named.lines.find("root -> D:\\ 10 M\nD:\\ 10 M settled\nD:\\ 10 M.left -> 5 M\n"),
              std::string::npos)
        << named.lines;
    EXPECT_NE(named.listed.find("\tD:\\의 전체 용량: 후위 순회로 하위 폴더부터 더해 22 M"), std::string::npos)
        << named.listed;
    total_size = 0;
}

// The walk takes a picture at each node it prints, numbering the nodes printed so far and
// saying how it came to the new one; after the walk, every node is numbered. The threads are
// dashed, the last node's right link null.
TEST(ThreadedTreePicture, FollowsTheWalkAlongTheThreads) {
    ThreadedNode* b = make_threaded_node('B', nullptr, nullptr, 0);
    ThreadedNode* a = make_threaded_node('A', nullptr, nullptr, 1);
    ThreadedNode* times = make_threaded_node('*', a, b, 0);
    a->right = times;
    const std::string note = "note 점선: 중위 후속 노드로 가는 스레드, 키 아래의 수: 중위 순회 순서\n";
    std::vector<PictureText> pictures;
    capture_output([&] { pictures = pictures_taken_by([times] { threaded_inorder(times); }); });
    ASSERT_EQ(pictures.size(), 4u);  // A, *, B and the finished walk
    EXPECT_TRUE(same_bytes(note + "root -> *\n"
                                  "* found\n*.left -> A\n*.right -> B\n*.note 2\n"
                                  "A settled\nA.left NULL\nA.right ~> *\nA.note 1\n"
                                  "B\nB.left NULL\nB.right NULL\n"
                                  "legend 방금 출력한 노드, 출력한 노드\n",
                           pictures[1].lines));
    const char* captions[] = {"\t1번째 A 출력: 루트에서 왼쪽으로만 내려간 가장 왼쪽 노드",
                              "\t2번째 * 출력: A의 스레드를 따라 옴",
                              "\t3번째 B 출력: *의 오른쪽 서브트리에서 가장 왼쪽 노드",
                              "\t스레드 이진 트리의 중위 순회 끝: 스택 없이 후속 노드만 따라감"};
    for (int i = 0; i < 4; i++) {
        EXPECT_NE(pictures[i].listed.find(captions[i]), std::string::npos) << pictures[i].listed;
    }
    EXPECT_TRUE(same_bytes(note + "root -> *\n"
                                  "*\n*.left -> A\n*.right -> B\n*.note 2\n"
                                  "A\nA.left NULL\nA.right ~> *\nA.note 1\n"
                                  "B\nB.left NULL\nB.right NULL\nB.note 3\n",
                           pictures[3].lines));
    EXPECT_TRUE(same_bytes(note + "root NULL\n", picture_taken_by([] { threaded_inorder(nullptr); })));
}

// The heap's print draws it as a tree and as its array; a deletion shows the root it took out.
TEST(HeapPicture, ShowsTheTreeAndTheArrayFromEmptyToFull) {
    Heap* heap = create_heap();
    EXPECT_TRUE(same_bytes("heap[0] unused\nheap_size 0\nlegend 빈 자리\n",
                           picture_taken_by([heap] { print_heap(heap); })));

    // Each insertion is a picture of its own: 30 climbs to the root and moves 10 down.
    std::vector<PictureText> inserted;
    capture_output([&] {
        inserted = pictures_taken_by([heap] {
            for (int key : {10, 30, 20}) insert_heap(heap, key);
        });
    });
    ASSERT_EQ(inserted.size(), 3u);
    EXPECT_TRUE(
        same_bytes("30 added\n30 -- 10\n"
                   "10 compared\n"
                   "heap[0] unused\nheap[1] 30 added\nheap[2] 10 compared\n"
                   "heap_size 2 -> heap[2]\n"
                   "legend 삽입, 한 칸 내려간 부모, 빈 자리\n",
                   inserted[1].lines));
    EXPECT_NE(inserted[1].listed.find(
                  "\t30 삽입: 2번 자리에서 올라가며 더 작은 부모 10이 한 칸 내려가고, 1번 자리에 "
                  "들어감"),
              std::string::npos)
        << inserted[1].listed;
    EXPECT_NE(inserted[2].listed.find("\t20 삽입: 부모가 더 작지 않아 3번 자리에 그대로 들어감"),
              std::string::npos);
    EXPECT_TRUE(
        same_bytes("30\n30 -- 10\n30 -- 20\n"
                   "10\n"
                   "20\n"
                   "heap[0] unused\nheap[1] 30\nheap[2] 10\nheap[3] 20\n"
                   "heap_size 3 -> heap[3]\n"
                   "legend 빈 자리\n",
                   picture_taken_by([heap] { print_heap(heap); })));

    delete_heap(heap);  // 20 comes from the last place to the root's and stays there
    PictureText deleted = picture_of([heap](Picture* p) { draw_heap(p, heap); });
    EXPECT_TRUE(
        same_bytes("20 added\n20 -- 10\n"
                   "10\n"
                   "heap[0] unused\nheap[1] 20 added\nheap[2] 10\n"
                   "heap_size 2 -> heap[2]\n"
                   "30 removed\n"
                   "legend 내려가 자리 잡은 마지막 원소, 삭제, 빈 자리\n",
                   deleted.lines));
    EXPECT_NE(deleted.listed.find("\t30 삭제: 마지막 원소 20이 루트 자리에 그대로 들어감"), std::string::npos)
        << deleted.listed;

    // A deeper one: 40 sinks below 35, which moves up.
    Heap* deeper = create_heap();
    for (int key : {50, 35, 30, 40}) insert_heap(deeper, key);  // 50, 40, 30, 35
    picture_taken_by([deeper] { print_heap(deeper); });         // the insertions are no longer new
    delete_heap(deeper);
    deleted = picture_of([deeper](Picture* p) { draw_heap(p, deeper); });
    EXPECT_NE(deleted.lines.find("heap[1] 40 compared\nheap[2] 35 added\nheap[3] 30\n"), std::string::npos)
        << deleted.lines;
    EXPECT_NE(deleted.listed.find("\t50 삭제: 마지막 원소 35가 루트 자리에서 내려가며 더 큰 자식 40이 한 칸 "
                                  "올라가고, 35가 2번 자리에 들어감"),
              std::string::npos)
        << deleted.listed;

    // A full heap: every element of the array in the tree, the last at index 99; one more
    // insertion is refused and marks nothing.
    Heap* full = create_heap();
    for (int key = 1; key < MAX_ELEMENT; key++) insert_heap(full, key);
    picture_taken_by([full] { print_heap(full); });
    capture_output([full] { insert_heap(full, 500); });
    std::string lines = picture_taken_by([full] { print_heap(full); });
    EXPECT_NE(lines.find("\nheap_size 99 -> heap[99]\n"), std::string::npos) << lines;
    int branches = 0;
    for (std::size_t at = lines.find(" -- "); at != std::string::npos; at = lines.find(" -- ", at + 1))
        branches++;
    EXPECT_EQ(branches, 98);  // each element but the root hangs from one parent
    EXPECT_EQ(lines.find("added"), std::string::npos);
}

}  // namespace

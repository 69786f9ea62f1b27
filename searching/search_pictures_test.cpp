// The pictures of the searches: the cells each search probed and the one it found, the index
// table above its blocks, the range of each binary search call, and the word tree.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "pictures/picture_test.h"
#include "searching/array_search.h"
#include "searching/index_table.h"
#include "searching/search_trace.h"
#include "searching/word_tree.h"
#include "searching/word_tree_draw.h"
#include "testing/program_test.h"

namespace {

using namespace jaryo::array_search;
using namespace jaryo::index_table;
using namespace jaryo::search_trace;
using namespace jaryo::word_tree;
using jaryo::dot::Picture;
using jaryo::test::capture_output;
using jaryo::test::picture_lines_taken_by;
using jaryo::test::picture_of;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::same_bytes;

struct Sample {
    int a[kSampleSize];
    int n = fill_sample_array(a);
};

TEST(SequentialSearchPicture, MarksTheCellsComparedAndTheOneFound) {
    Sample s;
    std::vector<std::string> found = picture_lines_taken_by([&s] { search_sequential(s.a, s.n, 9); });
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(
        same_bytes("note key = 9\n"
                   "a[0] 1 compared\na[1] 2 compared\na[2] 8 compared\na[3] 9 found\n"
                   "a[4] 11\na[5] 19\na[6] 29\n"
                   "legend 찾음, 비교한 원소\n",
                   found[0]));
    // A key above every element is compared with all of them; one below the first with it only.
    std::vector<std::string> missed = picture_lines_taken_by([&s] {
        search_sequential(s.a, s.n, 30);
        search_sequential(s.a, s.n, 0);
    });
    ASSERT_EQ(missed.size(), 2u);
    EXPECT_TRUE(
        same_bytes("note key = 30\n"
                   "a[0] 1 compared\na[1] 2 compared\na[2] 8 compared\na[3] 9 compared\n"
                   "a[4] 11 compared\na[5] 19 compared\na[6] 29 compared\n"
                   "legend 비교한 원소\n",
                   missed[0]));
    EXPECT_TRUE(
        same_bytes("note key = 0\n"
                   "a[0] 1 compared\na[1] 2\na[2] 8\na[3] 9\na[4] 11\na[5] 19\na[6] 29\n"
                   "legend 비교한 원소\n",
                   missed[1]));
}

// The caption counts the comparisons as the trace does, and names the element found.
TEST(SequentialSearchPicture, SaysHowManyItComparedAndWhereItFound) {
    Sample s;
    std::vector<PictureText> pictures;
    capture_output([&s, &pictures] {
        pictures = pictures_taken_by([&s] {
            search_sequential(s.a, s.n, 9);
            search_sequential(s.a, s.n, 6);
        });
    });
    ASSERT_EQ(pictures.size(), 2u);
    auto caption = [](const PictureText& picture) {
        return picture.listed.substr(picture.listed.rfind('\t') + 1);
    };
    EXPECT_TRUE(same_bytes("순차 검색: key 9, 4번 비교해 a[3]에서 찾았습니다", caption(pictures[0])));
    EXPECT_TRUE(same_bytes("순차 검색: key 6, 3번 비교했지만 없습니다", caption(pictures[1])));
}

// One picture per call: its range, the part outside it greyed, and the element it probed.
TEST(BinarySearchPicture, ShowsEachCallsRangeAndProbe) {
    Sample s;
    std::vector<PictureText> calls;
    capture_output([&s, &calls] {
        calls = pictures_taken_by([&s] {
            search_count = 0;
            search_binary(s.a, 0, s.n - 1, 6);
        });
    });
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(
        same_bytes("note key = 6\n"
                   "begin 0 -> a[0]\nmiddle 3 -> a[3]\nend 6 -> a[6]\n"
                   "a[0] 1\na[1] 2\na[2] 8\na[3] 9 compared\na[4] 11\na[5] 19\na[6] 29\n"
                   "legend 비교\n",
                   calls[0].lines));
    EXPECT_TRUE(
        same_bytes("note key = 6\n"
                   "begin 0 -> a[0]\nmiddle 1 -> a[1]\nend 2 -> a[2]\n"
                   "a[0] 1\na[1] 2 compared\na[2] 8\n"
                   "a[3] 9 unused\na[4] 11 unused\na[5] 19 unused\na[6] 29 unused\n"
                   "legend 비교, 검색 범위 밖\n",
                   calls[1].lines));
    // The last call's range is one element, which it compares: begin, middle and end meet there.
    EXPECT_TRUE(
        same_bytes("note key = 6\n"
                   "begin 2 -> a[2]\nmiddle 2 -> a[2]\nend 2 -> a[2]\n"
                   "a[0] 1 unused\na[1] 2 unused\na[2] 8 compared\n"
                   "a[3] 9 unused\na[4] 11 unused\na[5] 19 unused\na[6] 29 unused\n"
                   "legend 비교, 검색 범위 밖\n",
                   calls[2].lines));
    // Each caption says what the call compared and where the search goes on.
    const char* const kCaptions[] = {
        "01\t0\t0\t이진 검색 1번째 호출: a[3] = 9 비교 → key가 더 작아 왼쪽을 찾습니다",
        "02\t0\t0\t이진 검색 2번째 호출: a[1] = 2 비교 → key가 더 커서 오른쪽을 찾습니다",
        "03\t0\t0\t이진 검색 3번째 호출: a[2] = 8 비교 → 더 찾을 곳이 없어 실패입니다",
    };
    for (int i = 0; i < 3; i++) EXPECT_TRUE(same_bytes(kCaptions[i], calls[i].listed));

    std::vector<std::string> first_probe = picture_lines_taken_by([&s] {
        search_count = 0;
        search_binary(s.a, 0, s.n - 1, 9);
    });
    ASSERT_EQ(first_probe.size(), 1u);
    EXPECT_NE(first_probe[0].find("a[3] 9 found\n"), std::string::npos) << first_probe[0];
}

// The table's entries point at their blocks; the block searched is marked with its probes.
TEST(IndexSearchPicture, ShowsTheTableAboveItsBlocksAndTheBlockSearched) {
    Sample s;
    make_index_table(s.a, s.n);
    std::vector<std::string> pictures = picture_lines_taken_by([&s] {
        search_index(s.a, s.n, 9);
        search_index(s.a, s.n, 35);  // outside the array's range: no block is searched
    });
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(
        same_bytes("note key = 9\n"
                   "a[0] 1\na[1] 2\na[2] 8\na[3] 9 found\na[4] 11\na[5] 19\na[6] 29\n"
                   "0 1\n0 1.link -> a[0]\n"
                   "3 9 settled\n3 9.link -> a[3]\n"
                   "6 29\n6 29.link -> a[6]\n"
                   "legend 찾음, 검색한 블록\n",
                   pictures[0]));
    EXPECT_TRUE(
        same_bytes("note key = 35\n"
                   "a[0] 1\na[1] 2\na[2] 8\na[3] 9\na[4] 11\na[5] 19\na[6] 29\n"
                   "0 1\n0 1.link -> a[0]\n"
                   "3 9\n3 9.link -> a[3]\n"
                   "6 29\n6 29.link -> a[6]\n",
                   pictures[1]));

    // Two elements make two blocks of one element each.
    int two[2] = {4, 7};
    make_index_table(two, 2);
    std::vector<std::string> small = picture_lines_taken_by([&two] { search_index(two, 2, 7); });
    ASSERT_EQ(small.size(), 1u);
    EXPECT_TRUE(
        same_bytes("note key = 7\n"
                   "a[0] 4\na[1] 7 found\n"
                   "0 4\n0 4.link -> a[0]\n"
                   "1 7 settled\n1 7.link -> a[1]\n"
                   "legend 찾음, 검색한 블록\n",
                   small[0]));
}

WordEntry entry_of(const char* word, const char* meaning) {
    WordEntry e = {};
    std::snprintf(e.word, sizeof e.word, "%s", word);
    std::snprintf(e.meaning, sizeof e.meaning, "%s", meaning);
    return e;
}

std::string picture_of_words(const WordNode* root) {
    return picture_of([root](Picture* picture) { draw_word_tree(picture, root); }).lines;
}

// Each word with its meaning under it; the words just entered, deleted and looked up marked.
TEST(WordTreePicture, ShowsTheWordsWithTheirMeaningsAndTheMarks) {
    EXPECT_TRUE(same_bytes("root NULL\n", picture_of_words(nullptr)));

    WordNode* root = nullptr;
    insert_word(&root, entry_of("banana", "바나나"));
    insert_word(&root, entry_of("apple", "사과"));
    insert_word(&root, entry_of("cherry", "체리"));
    EXPECT_TRUE(
        same_bytes("root -> banana\n"
                   "banana added\nbanana.left -> apple\nbanana.right -> cherry\nbanana.note 바나나\n"
                   "apple added\napple.left NULL\napple.right NULL\napple.note 사과\n"
                   "cherry added\ncherry.left NULL\ncherry.right NULL\ncherry.note 체리\n"
                   "legend 삽입\n",
                   picture_of_words(root)));

    capture_output([&root] {
        delete_word(&root, entry_of("apple", ""));
        search_word(root, entry_of("cherry", ""));
    });
    EXPECT_TRUE(
        same_bytes("root -> banana\n"
                   "banana compared\nbanana.left NULL\nbanana.right -> cherry\nbanana.note 바나나\n"
                   "cherry found\ncherry.left NULL\ncherry.right NULL\ncherry.note 체리\n"
                   "apple removed\napple.llink NULL\napple.rlink NULL\n"
                   "legend 찾음, 삭제, 탐색한 노드\n",
                   picture_of_words(root)));

    // The dictionary's print draws it once its lines are out.
    std::vector<PictureText> pictures;
    std::string printed =
        capture_output([&] { pictures = pictures_taken_by([root] { display_dict(root); }); });
    EXPECT_TRUE(same_bytes("\nbanana : 바나나\ncherry : 체리", printed));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(same_bytes("01\t" + std::to_string(printed.size()) + "\t0\t단어 사전의 이진 탐색 트리",
                           pictures[0].listed));
}

// A word with two children is deleted as the trace goes on to print it: mango's node takes
// over orange's entry, the smallest word on its right, and orange's old node is the one freed.
// The node orange moved into is named so, apart from a word inserted before the print.
TEST(WordDictionaryPictures, ADeletedWordWithTwoChildrenGoesAndItsSuccessorMovesUp) {
    const struct {
        const char* after_deleting;  // the session between the deletion and the print
        const char* moved;           // orange's line
        const char* book_right;      // book's right link and what hangs there: kiwi, once entered
        const char* legend;
    } cases[] = {
        {"", "orange added", "book.right NULL\nbook.note 책\n", "legend 옮겨 온 키, 삭제\n"},
        {"2\nkiwi\n키위\n", "orange compared",
         "book.right -> kiwi\nbook.note 책\nkiwi added\nkiwi.left NULL\nkiwi.right NULL\nkiwi.note 키위\n",
         "legend 삽입, 삭제, 위로 옮겨 온 키\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moved);
        const std::string session =
            std::string(
                "2\nmango\n망고\n2\napple\n사과\n2\ntree\n나무\n2\nbook\n책\n2\npear\n배\n"
                "2\nzoo\n동물원\n2\norange\n오렌지\n1\n3\nmango\n") +
            c.after_deleting + "1\n5\n\n";
        std::vector<PictureText> pictures;
        capture_output(
            [&] { pictures = jaryo::test::pictures_of_program(PROGRAM(word_dictionary), session); });
        ASSERT_EQ(pictures.size(), 2u);
        EXPECT_TRUE(same_bytes(
            std::string("root -> orange\n") + c.moved +
                "\norange.left -> apple\norange.right -> tree\norange.note 오렌지 (mango "
                "자리로 옮겨 옴)\n"
                "apple\napple.left NULL\napple.right -> book\napple.note 사과\n"
                "book\nbook.left NULL\n" +
                c.book_right +
                "tree\ntree.left -> pear\ntree.right -> zoo\ntree.note 나무\n"
                "pear\npear.left NULL\npear.right NULL\npear.note 배\n"
                "zoo\nzoo.left NULL\nzoo.right NULL\nzoo.note 동물원\n"
                "orange: mango의 자리로 옮김 removed\n"
                "orange: mango의 자리로 옮김.llink NULL\norange: mango의 자리로 옮김.rlink NULL\n" +
                c.legend,
            pictures[1].lines));
        EXPECT_NE(
            pictures[1].listed.find("\tmango 삭제: 자식이 둘이라 오른쪽 서브트리의 가장 작은 단어 orange → "
                                    "mango의 자리, orange의 원래 노드 해제"),
            std::string::npos)
            << pictures[1].listed;
    }
}

}  // namespace

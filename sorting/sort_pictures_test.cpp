// The pictures of the sorts: the array at each step, what the step worked on marked (the
// part in place, the pair compared or exchanged, the pivot, the runs, the sub-list) and a
// caption saying what it did.
#include <string>
#include <vector>

#include "pictures/picture_test.h"
#include "sorting/simple_sorts.h"
#include "sorting/sort_merge.h"
#include "sorting/sort_quick.h"
#include "sorting/sort_radix.h"
#include "sorting/sort_trace.h"
#include "testing/program_test.h"

namespace {

using jaryo::test::capture_output;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::same_bytes;

// The pictures `sort` takes, what it prints swallowed.
template <typename Sort>
std::vector<PictureText> pictures_of(Sort sort) {
    std::vector<PictureText> pictures;
    capture_output([&] { pictures = pictures_taken_by(sort); });
    return pictures;
}

// A picture's caption: its pictures.tsv line after the number and the two offsets.
std::string caption_of(const PictureText& picture) {
    std::size_t at = 0;
    for (int tab = 0; tab < 3 && at != std::string::npos; tab++)
        at = picture.listed.find('\t', at + (tab > 0));
    return at == std::string::npos ? "" : picture.listed.substr(at + 1);
}

struct Expected {
    int picture;
    const char* lines;
    const char* caption;
};

void expect_pictures(const std::vector<PictureText>& pictures, std::size_t count,
                     const std::vector<Expected>& expected) {
    ASSERT_EQ(pictures.size(), count);
    for (const Expected& e : expected) {
        SCOPED_TRACE("picture " + std::to_string(e.picture + 1));
        EXPECT_TRUE(same_bytes(e.lines, pictures[e.picture].lines));
        EXPECT_TRUE(same_bytes(e.caption, caption_of(pictures[e.picture])));
    }
}

TEST(SortPictures, SelectionSortShadesThePlacedPrefixAndMarksTheExchangedPair) {
    int a[3] = {30, 10, 20};
    expect_pictures(
        pictures_of([&] { jaryo::simple_sorts::sort_selection(a, 3); }), 3,
        {
            {0, "a[0] 30\na[1] 10\na[2] 20\n", "정렬하기 전의 배열"},
            {1, "a[0] 10 compared\na[1] 30 compared\na[2] 20\nlegend 교환한 두 원소\n",
             "1단계: 최솟값 a[1] 10 ↔ a[0] 30 교환"},
            {2, "a[0] 10 settled\na[1] 20 compared\na[2] 30 compared\nlegend 교환한 두 원소, 제자리\n",
             "2단계: 최솟값 a[2] 20 ↔ a[1] 30 교환"},
        });
}

TEST(SortPictures, BubbleSortTellsAnExchangeFromAComparisonAlone) {
    int a[3] = {2, 1, 3};
    expect_pictures(
        pictures_of([&] { jaryo::simple_sorts::sort_bubble(a, 3); }), 4,
        {
            {1, "a[0] 1 compared\na[1] 2 compared\na[2] 3\nlegend 비교 후 교환\n",
             "a[0] 2 > a[1] 1: 두 원소를 교환"},
            {2, "a[0] 1\na[1] 2 compared\na[2] 3 compared\nlegend 비교만 (교환 없음)\n",
             "a[1] 2 ≤ a[2] 3: 그대로 둠"},
            {3, "a[0] 1 compared\na[1] 2 compared\na[2] 3 settled\nlegend 비교만 (교환 없음), 제자리\n",
             "a[0] 1 ≤ a[1] 2: 그대로 둠"},
        });
}

TEST(SortPictures, InsertionSortNamesItsPrefixTheSortedPartNotFinalPlaces) {
    int a[3] = {20, 10, 15};
    expect_pictures(
        pictures_of([&] { jaryo::simple_sorts::sort_insertion(a, 3); }), 3,
        {
            {1, "a[0] 10 compared\na[1] 20 settled\na[2] 15\nlegend 끼워 넣은 원소, 정렬된 부분\n",
             "1단계: 10 → a[0], 정렬된 부분 a[0]~a[1]"},
            {2, "a[0] 10 settled\na[1] 15 compared\na[2] 20 settled\nlegend 끼워 넣은 원소, 정렬된 부분\n",
             "2단계: 15 → a[1], 정렬된 부분 a[0]~a[2]"},
        });
}

TEST(SortPictures, ShellSortShowsEachSubListApartAndTheElementsItMoved) {
    int a[4] = {3, 1, 2, 0};
    std::vector<PictureText> pictures = pictures_of([&] { jaryo::simple_sorts::sort_shell(a, 4); });
    ASSERT_GE(pictures.size(), 4u);  // the unsorted array, then per interval each sub-list and the result
    expect_pictures(
        {pictures.begin(), pictures.begin() + 4}, 4,
        {
            {1,
             "a[0] 2 compared\na[1] 1 unused\na[2] 3 compared\na[3] 0 unused\n"
             "legend 자리를 옮긴 원소, 다른 부분 리스트\n",
             "간격 2의 부분 리스트 {3, 2} → {2, 3}: 2개 옮김"},
            {2,
             "a[0] 2 unused\na[1] 0 compared\na[2] 3 unused\na[3] 1 compared\n"
             "legend 자리를 옮긴 원소, 다른 부분 리스트\n",
             "간격 2의 부분 리스트 {1, 0} → {0, 1}: 2개 옮김"},
            {3, "a[0] 2\na[1] 0\na[2] 3\na[3] 1\n", "interval=2: 부분 리스트 2개를 각각 삽입 정렬한 결과"},
        });
}

TEST(SortPictures, QuickSortShowsThePartitionsPivotScansAndEveryPlacedPivot) {
    int a[3] = {3, 1, 2};
    jaryo::sort_trace::size = 3;
    jaryo::sort_quick::stage = 0;
    expect_pictures(
        pictures_of([&] { jaryo::sort_quick::sort_quick(a, 0, 2, jaryo::sort_quick::Pivot::first); }), 6,
        {
            {0, "L 0 -> a[0]\nR 2 -> a[2]\na[0] 3 found\na[1] 1\na[2] 2\nlegend 피벗\n",
             "1단계: 피벗 3, 분할할 범위 a[0]~a[2]"},
            {1,
             "L 0 -> a[0]\nR 2 -> a[2]\na[0] 2 compared\na[1] 1\na[2] 3 found\nlegend 피벗, 교환한 두 원소\n",
             "L과 R이 멈춘 두 원소 교환: a[0] 3 ↔ a[2] 2"},
            {2, "a[0] 2\na[1] 1\na[2] 3 settled\nlegend 제자리\n",
             "피벗 3 → a[2] 제자리: 왼쪽은 모두 3보다 작음"},
            // The next partition keeps the first pivot shaded, outside its range.
            {3, "L 0 -> a[0]\nR 1 -> a[1]\na[0] 2 found\na[1] 1\na[2] 3 settled\nlegend 피벗, 제자리\n",
             "2단계: 피벗 2, 분할할 범위 a[0]~a[1]"},
            {5, "a[0] 1\na[1] 2 settled\na[2] 3 settled\nlegend 제자리\n",
             "피벗 2 → a[1] 제자리: 왼쪽은 모두 2보다 작음"},
        });
}

TEST(SortPictures, MergeSortShowsTheTwoRunsAndThenTheMergedRun) {
    int a[4] = {4, 3, 2, 1};
    jaryo::sort_trace::size = 4;
    expect_pictures(
        pictures_of([&] { jaryo::sort_merge::sort_merge(a, 0, 3); }), 6,
        {
            {0,
             "begin 0 -> a[0]\nmiddle 0 -> a[0]\nend 1 -> a[1]\na[0] 4\na[1] 3\na[2] 2 unused\n"
             "a[3] 1 unused\nlegend 이번 병합 밖\n",
             "병합할 두 부분: a[0]~a[0] {4} + a[1]~a[1] {3}"},
            {1, "a[0] 3 compared\na[1] 4 compared\na[2] 2\na[3] 1\nlegend 병합한 부분\n",
             "병합 결과: a[0]~a[1] {3, 4}"},
            {5, "a[0] 1 compared\na[1] 2 compared\na[2] 3 compared\na[3] 4 compared\nlegend 병합한 부분\n",
             "병합 결과: a[0]~a[3] {1, 2, 3, 4}"},
        });
}

TEST(SortPictures, RadixSortShowsTheBucketsInOrderAndWhatLeftEach) {
    int a[3] = {21, 3, 11};
    std::vector<PictureText> pictures = pictures_of([&] { jaryo::sort_radix::sort_radix(a, 3); });
    ASSERT_EQ(pictures.size(), 6u);  // per digit: the buckets filled, emptied, and the array printed
    EXPECT_TRUE(same_bytes("1의 자리 숫자에 따라 Q[0]~Q[9]에 넣음", caption_of(pictures[0])));
    const std::string& units = pictures[0].lines;
    EXPECT_NE(units.find("Q[3] -> 3\n3 added\n3.link NULL\nQ[2] NULL\nQ[1] -> 21\n21 added\n21.link -> 11\n"
                         "11 added\n11.link NULL\nQ[0] NULL\n"),
              std::string::npos);
    // Emptied: each bucket's row holds what left it, in order; no removed node stands on its own.
    EXPECT_TRUE(
        same_bytes("Q[0]부터 Q[9]까지 차례로 꺼내 a에 담음 (1의 자리 기준)", caption_of(pictures[1])));
    const std::string& emptied = pictures[1].lines;
    EXPECT_NE(emptied.find("a[0] 21 added\na[1] 11 added\na[2] 3 added\n"), std::string::npos);
    EXPECT_NE(emptied.find("Q[3] 3 removed\nQ[1] 21 removed\nQ[1] 11 removed\n"), std::string::npos);
    EXPECT_EQ(emptied.find("\n21 removed"), std::string::npos);
    EXPECT_TRUE(same_bytes("1의 자리로 나누고 다시 모은 결과", caption_of(pictures[2])));
    EXPECT_NE(pictures[3].lines.find("Q[1] -> 11\n11 added\n11.link NULL\nQ[0] -> 3\n"), std::string::npos);
}

}  // namespace

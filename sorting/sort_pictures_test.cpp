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
#include "sorting/sort_tree.h"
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

// Before each exchange the minimum found; after it, the caption names the values as they now
// stand, and the last picture keeps its exchange marked and shades the rest as sorted.
TEST(SortPictures, SelectionSortShowsTheMinimumFoundThenTheExchangeAndTheSortedEnd) {
    int a[3] = {30, 10, 20};
    expect_pictures(
        pictures_of([&] { jaryo::simple_sorts::sort_selection(a, 3); }), 5,
        {
            {0, "a[0] 30\na[1] 10\na[2] 20\n", "정렬하기 전의 배열"},
            {1, "a[0] 30\na[1] 10 found\na[2] 20\nlegend 최솟값\n",
             "1단계: a[0]~a[2]에서 찾은 최솟값 a[1] 10"},
            {2, "a[0] 10 compared\na[1] 30 compared\na[2] 20\nlegend 교환한 두 원소\n",
             "1단계: a[0] ↔ a[1] 교환 → a[0] 10, a[1] 30"},
            {3, "a[0] 10 settled\na[1] 30\na[2] 20 found\nlegend 최솟값, 제자리\n",
             "2단계: a[1]~a[2]에서 찾은 최솟값 a[2] 20"},
            {4, "a[0] 10 settled\na[1] 20 compared\na[2] 30 compared\nlegend 교환한 두 원소, 제자리\n",
             "2단계: a[1] ↔ a[2] 교환 → a[1] 20, a[2] 30, 정렬 완료"},
        });
}

TEST(SortPictures, BubbleSortTellsAnExchangeFromAComparisonAloneAndNamesTheValuesAfterIt) {
    int a[3] = {2, 1, 3};
    expect_pictures(
        pictures_of([&] { jaryo::simple_sorts::sort_bubble(a, 3); }), 4,
        {
            {1, "a[0] 1 compared\na[1] 2 compared\na[2] 3\nlegend 비교 후 교환\n",
             "a[0] 2 > a[1] 1: 교환 → a[0] 1, a[1] 2"},
            {2, "a[0] 1\na[1] 2 compared\na[2] 3 compared\nlegend 비교만 (교환 없음)\n",
             "a[1] 2 ≤ a[2] 3: 그대로 둠"},
            // The last comparison keeps its pair marked; the rest is in place.
            {3, "a[0] 1 compared\na[1] 2 compared\na[2] 3 settled\nlegend 비교만 (교환 없음), 제자리\n",
             "a[0] 1 ≤ a[1] 2: 그대로 둠, 정렬 완료"},
        });
}

// Each step first holds a[i]'s value apart in `value`, named as the code names it, the larger
// values moved right and the place whose value was taken out faded, then shows the value put
// in; the sorted part is no final place until the end.
TEST(SortPictures, InsertionSortHoldsTheValueApartWhileItShiftsTheLargerValues) {
    int a[4] = {20, 10, 15, 30};
    expect_pictures(
        pictures_of([&] { jaryo::simple_sorts::sort_insertion(a, 4); }), 7,
        {
            {1,
             "a[0] 20 unused\na[1] 20 compared\na[2] 15\na[3] 30\nvalue 10 waiting\n"
             "legend 한 칸 오른쪽으로 민 원소, 끼워 넣을 원소, 값을 꺼낸 자리\n",
             "1단계: value 10 꺼내 둠, 더 큰 원소 {20} 한 칸씩 오른쪽으로"},
            {2, "a[0] 10 compared\na[1] 20 settled\na[2] 15\na[3] 30\nlegend 끼워 넣은 원소, 정렬된 부분\n",
             "1단계: 10 → a[0], 정렬된 부분 a[0]~a[1]"},
            {3,
             "a[0] 10 settled\na[1] 20 unused\na[2] 20 compared\na[3] 30\nvalue 15 waiting\n"
             "legend 한 칸 오른쪽으로 민 원소, 끼워 넣을 원소, 정렬된 부분, 값을 꺼낸 자리\n",
             "2단계: value 15 꺼내 둠, 더 큰 원소 {20} 한 칸씩 오른쪽으로"},
            {4,
             "a[0] 10 settled\na[1] 15 compared\na[2] 20 settled\na[3] 30\nlegend 끼워 넣은 원소, 정렬된 "
             "부분\n",
             "2단계: 15 → a[1], 정렬된 부분 a[0]~a[2]"},
            // A value no smaller than the one before it moves nothing and goes back where it was.
            {5,
             "a[0] 10 settled\na[1] 15 settled\na[2] 20 settled\na[3] 30 unused\nvalue 30 waiting\n"
             "legend 끼워 넣을 원소, 정렬된 부분, 값을 꺼낸 자리\n",
             "3단계: value 30 꺼내 둠, 앞의 원소가 더 크지 않아 옮길 원소 없음"},
            {6,
             "a[0] 10 settled\na[1] 15 settled\na[2] 20 settled\na[3] 30 compared\nlegend 끼워 넣은 원소, "
             "제자리\n",
             "3단계: 30 그대로 a[3], 정렬된 부분 a[0]~a[3], 정렬 완료"},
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
    EXPECT_TRUE(same_bytes("a[0] 0 settled\na[1] 1 settled\na[2] 2 settled\na[3] 3 settled\nlegend 제자리\n",
                           pictures.back().lines));
    EXPECT_TRUE(
        same_bytes("interval=1: 배열 전체를 삽입 정렬한 결과, 정렬 완료", caption_of(pictures.back())));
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
             "L과 R이 멈춘 두 원소 교환 → a[0] 2, a[2] 3"},
            {2, "a[0] 2 first_part\na[1] 1 first_part\na[2] 3 settled\nlegend 제자리, 피벗보다 작음\n",
             "피벗 3 → a[2] 제자리: 왼쪽은 모두 3보다 작음"},
            // The next partition keeps the first pivot shaded, outside its range.
            {3, "L 0 -> a[0]\nR 1 -> a[1]\na[0] 2 found\na[1] 1\na[2] 3 settled\nlegend 피벗, 제자리\n",
             "2단계: 피벗 2, 분할할 범위 a[0]~a[1]"},
            // The element left alone beside the last pivot is in its place too: the sort is done.
            {5, "a[0] 1 settled\na[1] 2 settled\na[2] 3 settled\nlegend 제자리\n",
             "피벗 2 → a[1] 제자리: 왼쪽은 모두 2보다 작음, 정렬 완료"},
        });
}

// As L and R pass the elements of the range, they stand coloured smaller than the pivot or not.
TEST(SortPictures, QuickSortColoursWhatLAndRHavePassed) {
    int a[jaryo::sort_trace::kSampleSize];
    jaryo::sort_trace::size = jaryo::sort_trace::fill_sample_list(a);
    jaryo::sort_quick::stage = 0;
    expect_pictures(
        pictures_of([&] {
            jaryo::sort_quick::sort_quick(a, 0, jaryo::sort_trace::size - 1, jaryo::sort_quick::Pivot::first);
        }),
        15,
        {
            // The second partition, around 22, at its second exchange.
            {5,
             "L 2 -> a[2]\nR 4 -> a[4]\na[0] 8 first_part\na[1] 10 first_part\na[2] 16 compared\na[3] 2\n"
             "a[4] 30 compared\na[5] 22 found\na[6] 31 second_part\na[7] 69 settled\n"
             "legend 피벗, 교환한 두 원소, 제자리, 피벗보다 작음, 피벗 이상\n",
             "L과 R이 멈춘 두 원소 교환 → a[2] 16, a[4] 30"},
            // The pivot placed: the whole range split in two.
            {6,
             "a[0] 8 first_part\na[1] 10 first_part\na[2] 16 first_part\na[3] 2 first_part\na[4] 22 settled\n"
             "a[5] 30 second_part\na[6] 31 second_part\na[7] 69 settled\n"
             "legend 제자리, 피벗보다 작음, 피벗 이상\n",
             "피벗 22 → a[4] 제자리: 왼쪽은 22보다 작고 오른쪽은 22 이상"},
            // Its last picture shades every element, the last two included.
            {14,
             "a[0] 2 settled\na[1] 8 settled\na[2] 10 settled\na[3] 16 settled\na[4] 22 settled\n"
             "a[5] 30 settled\na[6] 31 settled\na[7] 69 settled\nlegend 제자리\n",
             "피벗 30 → a[5] 제자리: 오른쪽은 모두 30 이상, 정렬 완료"},
        });
}

// Each merge: the two runs in two colours above the buffer's empty cells, then the buffer filled
// from them (each element in the colour of its run), then the merged run back in the array.
TEST(SortPictures, MergeSortShowsTheTwoRunsTheBufferAndTheMergedRun) {
    int a[4] = {4, 3, 2, 1};
    jaryo::sort_trace::size = 4;
    std::vector<PictureText> pictures = pictures_of([&] { jaryo::sort_merge::sort_merge(a, 0, 3); });
    expect_pictures(
        pictures, 9,
        {
            {0,
             "begin 0 -> a[0]\nmiddle 0 -> a[0]\nend 1 -> a[1]\na[0] 4 first_part\na[1] 3 "
             "second_part\na[2] 2 unused\n"
             "a[3] 1 unused\nsorted[0]\nsorted[1]\nsorted[2] 0 unused\nsorted[3] 0 unused\n"
             "legend 이번 병합 밖, 왼쪽 부분, 오른쪽 부분\n",
             "병합할 두 부분: a[0]~a[0] {4} + a[1]~a[1] {3}"},
            {1,
             "begin 0 -> a[0]\nmiddle 0 -> a[0]\nend 1 -> a[1]\na[0] 4 first_part\na[1] 3 "
             "second_part\na[2] 2 unused\n"
             "a[3] 1 unused\nsorted[0] 3 second_part\nsorted[1] 4 first_part\nsorted[2] 0 "
             "unused\nsorted[3] 0 unused\n"
             "legend 이번 병합 밖, 왼쪽 부분, 오른쪽 부분\n",
             "두 부분의 앞 원소끼리 비교해 작은 것부터 sorted[0]~sorted[1]에 씀: {3, 4}"},
            {2, "a[0] 3 compared\na[1] 4 compared\na[2] 2\na[3] 1\nlegend 병합한 부분\n",
             "병합 결과: a[0]~a[1] {3, 4}"},
            // The buffer's cells for the last merge still hold what the two merges
            // before it wrote there: nothing of this merge yet, so they are drawn empty.
            {6,
             "begin 0 -> a[0]\nmiddle 1 -> a[1]\nend 3 -> a[3]\na[0] 3 first_part\na[1] 4 "
             "first_part\na[2] 1 second_part\n"
             "a[3] 2 second_part\nsorted[0]\nsorted[1]\nsorted[2]\nsorted[3]\n"
             "legend 왼쪽 부분, 오른쪽 부분\n",
             "병합할 두 부분: a[0]~a[1] {3, 4} + a[2]~a[3] {1, 2}"},
            // The right run used up first, the rest of the left run follows.
            {7,
             "begin 0 -> a[0]\nmiddle 1 -> a[1]\nend 3 -> a[3]\na[0] 3 first_part\na[1] 4 "
             "first_part\na[2] 1 second_part\n"
             "a[3] 2 second_part\nsorted[0] 1 second_part\nsorted[1] 2 second_part\nsorted[2] 3 "
             "first_part\nsorted[3] 4 first_part\n"
             "legend 왼쪽 부분, 오른쪽 부분\n",
             "두 부분의 앞 원소끼리 비교해 작은 것부터 sorted[0]~sorted[3]에 씀: {1, 2, 3, 4}"},
            {8, "a[0] 1 compared\na[1] 2 compared\na[2] 3 compared\na[3] 4 compared\nlegend 병합한 부분\n",
             "병합 결과: a[0]~a[3] {1, 2, 3, 4}, 정렬 완료"},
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
    EXPECT_TRUE(
        same_bytes("a[0] 3 settled\na[1] 11 settled\na[2] 21 settled\nlegend 제자리\n", pictures[5].lines));
    EXPECT_TRUE(same_bytes("10의 자리로 나누고 다시 모은 결과, 정렬 완료", caption_of(pictures[5])));
}

// Tree sort's one picture, the tree walked in order, is its last: it says the sort is done.
TEST(SortPictures, TreeSortsPictureEndsTheSort) {
    const int a[3] = {20, 10, 30};
    std::vector<PictureText> pictures = pictures_of([&] { jaryo::sort_tree::sort_tree(a, 3); });
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(same_bytes("트리 정렬: 이진 탐색 트리를 중위 순회하며 키를 오름차순으로 출력함, 정렬 완료",
                           caption_of(pictures[0])));
}

}  // namespace

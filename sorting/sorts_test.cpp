// The sorting operations called directly: the arrays the sample never shows.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "sorting/simple_sorts.h"
#include "sorting/sort_merge.h"
#include "sorting/sort_quick.h"
#include "sorting/sort_radix.h"
#include "sorting/sort_trace.h"
#include "sorting/sort_tree.h"
#include "testing/program_test.h"

namespace {

using namespace jaryo::simple_sorts;
using namespace jaryo::sort_merge;
using namespace jaryo::sort_quick;
using namespace jaryo::sort_radix;
using namespace jaryo::sort_trace;
using namespace jaryo::sort_tree;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

using SortOperation = void (*)(int*, int);

// What `sort` prints for `values`, which it sorts in place.
std::string traced(SortOperation sort, std::vector<int>& values) {
    // Some traces print positions 0 to size - 1, so size must match this vector before the sort
    // runs; the lambda also passes it on as the element count.
    size = static_cast<int>(values.size());
    return capture_output([&] { sort(values.data(), size); });
}

// Resetting stage makes the headings count from 1 in each call; otherwise they would go on from
// the partitions of earlier tests. The end passed is inclusive, so a vector of one element gives
// the range 0 to 0, which sort_quick skips.
std::string traced_quick(std::vector<int>& values, Pivot pivot) {
    size = static_cast<int>(values.size());
    stage = 0;
    return capture_output([&] { sort_quick(values.data(), 0, size - 1, pivot); });
}

// Sets size first because the merge prints the whole array, not just the range it merges.
std::string traced_merge(std::vector<int>& values) {
    size = static_cast<int>(values.size());
    return capture_output([&] { sort_merge(values.data(), 0, size - 1); });
}

// The search resumes one byte after each match, so overlapping matches would count too.
int count_of(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) count++;
    return count;
}

// Arrays of duplicates, negatives and sorted or reversed runs, each with its ascending order.
const std::vector<std::vector<int>> kMixedArrays = {
    {5, 1, 5, 3, 5, 1, 3},          {4, 4, 4, 4}, {-3, 7, 0, -3, -100, 12, 7, 1}, {1, 2, 3, 4, 5, 6},
    {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {2, 1},
};

// Takes its argument by value, so the caller's vector keeps its order and can still be handed to
// the sort under test.
std::vector<int> ascending(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

struct SimpleSort {
    const char* name;
    SortOperation sort;
    // The exact bytes between the row of unsorted elements and the first pass. The line breaks are
    // part of it: bubble sort has one before the banner and none after, the others two before and
    // one after.
    const char* banner;
};

const std::vector<SimpleSort> kSimpleSorts = {
    {"selection", sort_selection, "\n\n<<<<<<<<<< 선택 정렬 수행 >>>>>>>>>>\n"},
    {"bubble", sort_bubble, "\n<<<<<<<<<< 버블 정렬 수행 >>>>>>>>>>"},
    {"insertion", sort_insertion, "\n\n<<<<<<<<<< 삽입 정렬 수행 >>>>>>>>>>\n"},
    {"shell", sort_shell, "\n\n<<<<<<<<<< 셸 정렬 수행 >>>>>>>>>>\n"},
};

TEST(SimpleSorts, OneElementPrintsTheElementAndTheBannerOnly) {
    for (const SimpleSort& method : kSimpleSorts) {
        SCOPED_TRACE(method.name);
        std::vector<int> one = {42};
        EXPECT_TRUE(same_bytes(std::string("\n정렬할 원소 : 42 ") + method.banner, traced(method.sort, one)));
    }
}

// One vector serves all three sorts in turn, which works only because each leaves it as 1 2 3.
TEST(SimpleSorts, AlreadySortedArrayStillGetsEveryPass) {
    std::vector<int> values = {1, 2, 3};
    EXPECT_TRUE(
        same_bytes("\n정렬할 원소 : 1 2 3 \n\n<<<<<<<<<< 선택 정렬 수행 >>>>>>>>>>\n"
                   "\n1단계 :   1   2   3 "
                   "\n2단계 :   1   2   3 ",
                   traced(sort_selection, values)));
    // Bubble sort prints a row inside each pass: two rows in the first pass over three elements,
    // one in the second.
    EXPECT_TRUE(
        same_bytes("\n정렬할 원소 : 1 2 3 \n<<<<<<<<<< 버블 정렬 수행 >>>>>>>>>>"
                   "\n 1단계>>\n\t  1   2   3 \n\t  1   2   3 "
                   "\n 2단계>>\n\t  1   2   3 ",
                   traced(sort_bubble, values)));
    EXPECT_TRUE(
        same_bytes("\n정렬할 원소 : 1 2 3 \n\n<<<<<<<<<< 삽입 정렬 수행 >>>>>>>>>>\n"
                   "\n 1단계 :   1   2   3 "
                   "\n 2단계 :   1   2   3 ",
                   traced(sort_insertion, values)));
}

// Of two equal minima the first is exchanged forward: 2 1 1 becomes 1 2 1, not 1 1 2.
TEST(SimpleSorts, SelectionTakesTheFirstOfEqualMinima) {
    std::vector<int> values = {2, 1, 1};
    EXPECT_TRUE(
        same_bytes("\n정렬할 원소 : 2 1 1 \n\n<<<<<<<<<< 선택 정렬 수행 >>>>>>>>>>\n"
                   "\n1단계 :   1   2   1 "
                   "\n2단계 :   1   1   2 ",
                   traced(sort_selection, values)));
}

// "%3d " widens its column only for numbers of more than three characters.
TEST(SimpleSorts, NegativeAndWideNumbersSortBelowAndWiden) {
    std::vector<int> values = {120, -5, -1000, 0};
    EXPECT_TRUE(
        same_bytes("\n정렬할 원소 : 120 -5 -1000 0 \n\n<<<<<<<<<< 삽입 정렬 수행 >>>>>>>>>>\n"
                   "\n 1단계 :  -5 120 -1000   0 "
                   "\n 2단계 : -1000  -5 120   0 "
                   "\n 3단계 : -1000  -5   0 120 ",
                   traced(sort_insertion, values)));
}

// Interval 2 sorts 3, 1, 2 at the even positions and 5, 4 at the odd ones, giving 1 4 2 5 3;
// interval 1 then finishes the order.
TEST(SimpleSorts, ShellOfFiveUsesIntervalsTwoAndOne) {
    std::vector<int> values = {3, 5, 1, 4, 2};
    EXPECT_TRUE(
        same_bytes("\n정렬할 원소 : 3 5 1 4 2 \n\n<<<<<<<<<< 셸 정렬 수행 >>>>>>>>>>\n"
                   "\n interval=2 >> 1 4 2 5 3 \n"
                   "\n interval=1 >> 1 2 3 4 5 \n",
                   traced(sort_shell, values)));
}

// Only the positions begin, begin + interval, ... up to end take part.
TEST(SimpleSorts, IntervalSortStaysInItsSubsequenceAndRange) {
    int a[] = {9, 8, 7, 6, 5, 4};
    // Positions 1 and 3 take part, so 8 and 6 change places. Position 5 lies past end and keeps
    // its 4, and the call itself prints nothing.
    EXPECT_EQ(capture_output([&] { interval_sort(a, 1, 4, 2); }), "");
    EXPECT_EQ(std::vector<int>(a, a + 6), (std::vector<int>{9, 6, 7, 8, 5, 4}));
}

// The first element is the smallest of its range, so R scans down to it and the pivot stays put.
// Each stage leaves an empty left part and a right part one shorter: four elements make three
// stages, and the last range of one prints nothing.
TEST(QuickSort, SortedArrayWithTheFirstPivotTakesOneStageForAllButTheLast) {
    std::vector<int> values = {1, 2, 3, 4};
    EXPECT_TRUE(
        same_bytes("\n [ 1단계 : pivot=1 ] \n 1 2 3 4\n"
                   "\n [ 2단계 : pivot=2 ] \n 1 2 3 4\n"
                   "\n [ 3단계 : pivot=3 ] \n 1 2 3 4\n",
                   traced_quick(values, Pivot::first)));
}

TEST(QuickSort, TwoElementsMakeAStageAndOneMakesNone) {
    std::vector<int> two = {2, 1};
    // The middle of 0 and 1 is (0 + 1) / 2 = 0, so the pivot is 2. This heading has no blank after
    // its bracket, unlike the one for the first pivot.
    EXPECT_TRUE(same_bytes("\n [1단계 : pivot=2 ] \n 1 2\n", traced_quick(two, Pivot::middle)));
    std::vector<int> one = {7};
    EXPECT_EQ(traced_quick(one, Pivot::middle), "");
    EXPECT_EQ(traced_quick(one, Pivot::first), "");
}

// The pivot 3 ends between the smaller 1 and the equal 3 on its right.
TEST(QuickSort, ValuesEqualToThePivotStayOnItsRight) {
    int a[] = {3, 3, 1};
    // partition is called without traced_quick here, so size and stage have to be set by hand.
    size = 3;
    stage = 0;
    int position = -1;
    EXPECT_TRUE(same_bytes("\n [ 1단계 : pivot=3 ] \n 1 3 3\n",
                           capture_output([&] { position = partition(a, 0, 2, Pivot::first); })));
    // The exchange of positions 0 and 2 carries the pivot to 2. L then stops at the 3 in position
    // 1, R comes down to meet it, and the pivot is swapped into 1.
    EXPECT_EQ(position, 1);
}

// Each sort, as its program calls it, on an array it sorts in place.
struct AnySort {
    const char* name;
    // One common shape for sorts whose signatures differ: the lambdas fill in the pivot or the
    // range through the traced helpers, and the captured output is dropped.
    std::function<void(std::vector<int>&)> sort;
};

// Radix and tree sort cannot join this list: kMixedArrays holds negative keys, which sort_radix
// refuses, and sort_tree only reads its array.
const std::vector<AnySort> kEverySort = {
    {"selection", [](std::vector<int>& v) { traced(sort_selection, v); }},
    {"bubble", [](std::vector<int>& v) { traced(sort_bubble, v); }},
    {"insertion", [](std::vector<int>& v) { traced(sort_insertion, v); }},
    {"shell", [](std::vector<int>& v) { traced(sort_shell, v); }},
    {"quick, middle pivot", [](std::vector<int>& v) { traced_quick(v, Pivot::middle); }},
    {"quick, first pivot", [](std::vector<int>& v) { traced_quick(v, Pivot::first); }},
    {"merge", [](std::vector<int>& v) { traced_merge(v); }},
};

TEST(EverySort, OrdersDuplicatesNegativesAndSortedRuns) {
    for (const AnySort& method : kEverySort) {
        // Copied for each round, so every method starts from the unsorted values and not from the
        // previous method's result.
        for (std::vector<int> values : kMixedArrays) {
            SCOPED_TRACE(method.name);
            std::vector<int> expected = ascending(values);
            method.sort(values);
            EXPECT_EQ(values, expected);
        }
    }
}

TEST(MergeSort, PrintsOneLinePerMergeAndNoneForOneElement) {
    std::vector<int> three = {3, 1, 2};
    EXPECT_TRUE(
        same_bytes("\n 병합 정렬 >>    1    3    2 \n 병합 정렬 >>    1    2    3 ", traced_merge(three)));
    std::vector<int> one = {7};
    EXPECT_EQ(traced_merge(one), "");
    for (std::vector<int> values : kMixedArrays) {
        // Joining n single elements into one run takes n - 1 merges, whatever their order: the
        // array of seven prints six lines.
        EXPECT_EQ(count_of(traced_merge(values), "병합 정렬 >>"), static_cast<int>(values.size()) - 1);
    }
}

// The buffer holds 30 positions: 30 elements are sorted, 31 are refused untouched.
TEST(MergeSort, SortsArraysThatFitTheBufferAndRefusesLongerOnes) {
    std::vector<int> fits;
    // 7 and 30 share no factor, so i * 7 % 30 takes each value from 0 to 29 once, in mixed order:
    // the keys start -10, -3, 4, 11, 18, -5.
    for (int i = 0; i < kSortedCapacity; i++) fits.push_back((i * 7) % 30 - 10);
    std::vector<int> expected = ascending(fits);
    EXPECT_EQ(count_of(traced_merge(fits), "병합 정렬 >>"), kSortedCapacity - 1);
    EXPECT_EQ(fits, expected);

    std::vector<int> too_long(kSortedCapacity + 1);
    // Strictly descending from 30 to 0, so even a partial sort would show up in the comparison
    // with before.
    for (int i = 0; i <= kSortedCapacity; i++) too_long[i] = kSortedCapacity - i;
    std::vector<int> before = too_long;
    // The 30 is written out in the expected message, so a change of kSortedCapacity must be
    // carried over here.
    EXPECT_TRUE(same_bytes("\n 병합 정렬은 원소 30개까지만 정렬할 수 있습니다! \n", traced_merge(too_long)));
    EXPECT_EQ(too_long, before);
}

// Three digits count by their last two only: 100 goes with the 0s and 5 after it, twice.
TEST(RadixSort, PlacesKeysByTheirLastTwoDigits) {
    std::vector<int> values = {100, 5};
    // The first pass puts 100 in Q[0] and 5 in Q[5]. In the second, both have the tens digit 0 and
    // share Q[0], which gives them back in arrival order.
    EXPECT_TRUE(same_bytes("\n\n 1 단계 :  100 5\n\n 2 단계 :  100 5", traced(sort_radix, values)));
    std::vector<int> one = {7};
    EXPECT_TRUE(same_bytes("\n\n 1 단계 :  7\n\n 2 단계 :  7", traced(sort_radix, one)));
}

TEST(RadixSort, SortsKeysFromZeroTo99WithDuplicates) {
    // Keys such as 50 and 55 share a tens digit, so they come out right only if the second pass
    // keeps the order the units pass gave them.
    std::vector<int> values = {99, 0, 50, 5, 55, 9, 90, 5, 0, 99, 1};
    std::vector<int> expected = ascending(values);
    traced(sort_radix, values);
    EXPECT_EQ(values, expected);
}

TEST(RadixSort, RefusesAnArrayWithANegativeKeyAndLeavesIt) {
    // The negative key stands alone, after valid keys, or among negatives only; each time the
    // single message is the whole output, with no pass printed.
    for (std::vector<int> values : std::vector<std::vector<int>>{{-1}, {3, 12, -7, 2}, {-99, -100}}) {
        std::vector<int> before = values;
        EXPECT_TRUE(same_bytes("\n 음수인 키는 기수 정렬할 수 없습니다! \n", traced(sort_radix, values)));
        EXPECT_EQ(values, before);
    }
}

// Needs no size: sort_tree gets its count as an argument. For an empty vector it returns before
// reading a[0].
std::string tree_sorted(const std::vector<int>& values) {
    return capture_output([&] { sort_tree(values.data(), static_cast<int>(values.size())); });
}

TEST(TreeSort, PrintsEachDistinctValueOnceInAscendingOrder) {
    // The message comes first because the second 5 is rejected during insertion, before the tree
    // is printed.
    EXPECT_TRUE(same_bytes("\n 이미 같은 키가 있습니다! \n1 3 5 ", tree_sorted({5, 3, 5, 1})));
    EXPECT_TRUE(same_bytes("-4 0 1 2 3 4 ", tree_sorted({1, 2, 3, 4, 0, -4})));
    EXPECT_TRUE(same_bytes("7 ", tree_sorted({7})));
    EXPECT_EQ(tree_sorted({}), "");
}

}  // namespace

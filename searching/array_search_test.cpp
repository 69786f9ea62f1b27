// The three array searches called directly: the counts they report for keys below, above,
// between and at both ends of their arrays, and ranges of one and two elements. The arrays
// are vectors of exactly their size, so a read past the end is caught by AddressSanitizer.
#include <cstdio>
#include <string>
#include <vector>

#include "searching/array_search.h"
#include "searching/index_table.h"
#include "testing/program_test.h"

namespace {

using namespace jaryo::array_search;
using namespace jaryo::index_table;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

const std::vector<int> kSample = {1, 2, 8, 9, 11, 19, 29};

// A key and what its search prints.
struct SearchCase {
    int key;
    const char* printed;
};

TEST(SequentialSearch, ReportsWhereTheScanStopped) {
    const SearchCase cases[] = {
        {9, "\n 9를 검색하라! ->> 4번째에 검색 성공!\n\n"},
        {1, "\n 1를 검색하라! ->> 1번째에 검색 성공!\n\n"},
        {29, "\n 29를 검색하라! ->> 7번째에 검색 성공!\n\n"},
        {0, "\n 0를 검색하라! ->> 1번째에 검색 실패! \n\n"},
        {30, "\n 30를 검색하라! ->> 8번째에 검색 실패! \n\n"},
        {6, "\n 6를 검색하라! ->> 3번째에 검색 실패! \n\n"},
        {10, "\n 10를 검색하라! ->> 5번째에 검색 실패! \n\n"},
        {20, "\n 20를 검색하라! ->> 7번째에 검색 실패! \n\n"},
        {-5, "\n -5를 검색하라! ->> 1번째에 검색 실패! \n\n"},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(
            same_bytes(c.printed, capture_output([&] { search_sequential(kSample.data(), 7, c.key); })));
    }
}

TEST(SequentialSearch, CountsFromTheRangeStartAndStopsAtItsEnd) {
    const std::vector<int> three = {1, 2, 8};
    EXPECT_TRUE(same_bytes("\n 8를 검색하라! ->> 2번째에 검색 성공!\n\n",
                           capture_output([&] { search_sequential_range(three.data(), 1, 3, 8); })));
    EXPECT_TRUE(same_bytes("\n 30를 검색하라! ->> 3번째에 검색 실패! \n\n",
                           capture_output([&] { search_sequential_range(three.data(), 1, 3, 30); })));
    // An empty range compares nothing and fails at its first position.
    EXPECT_TRUE(same_bytes("\n 1를 검색하라! ->> 1번째에 검색 실패! \n\n",
                           capture_output([&] { search_sequential(three.data(), 0, 1); })));
}

// The count printed by a binary search of a[begin..end] for `key`, started from 0.
std::string binary_searched(const std::vector<int>& a, int begin, int end, int key) {
    return capture_output([&] {
        search_count = 0;
        search_binary(a.data(), begin, end, key);
    });
}

TEST(BinarySearch, CountsOneCallPerProbeInTheSample) {
    const SearchCase cases[] = {
        {9, "1번째에 검색 성공!\n\n"},   {2, "2번째에 검색 성공!\n\n"},  {19, "2번째에 검색 성공!\n\n"},
        {1, "3번째에 검색 성공!\n\n"},   {8, "3번째에 검색 성공!\n\n"},  {11, "3번째에 검색 성공!\n\n"},
        {29, "3번째에 검색 성공!\n\n"},  {0, "3번째에 검색 실패! \n\n"}, {30, "3번째에 검색 실패! \n\n"},
        {10, "3번째에 검색 실패! \n\n"}, {6, "3번째에 검색 실패! \n\n"},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(same_bytes(c.printed, binary_searched(kSample, 0, 6, c.key)));
    }
}

TEST(BinarySearch, DecidesSmallRangesWithoutLeavingThem) {
    const std::vector<int> one = {5};
    EXPECT_TRUE(same_bytes("1번째에 검색 성공!\n\n", binary_searched(one, 0, 0, 5)));
    EXPECT_TRUE(same_bytes("1번째에 검색 실패! \n\n", binary_searched(one, 0, 0, 4)));

    // In two elements the middle is the first: a smaller key fails at once.
    const std::vector<int> two = {1, 2};
    EXPECT_TRUE(same_bytes("1번째에 검색 실패! \n\n", binary_searched(two, 0, 1, 0)));
    EXPECT_TRUE(same_bytes("1번째에 검색 성공!\n\n", binary_searched(two, 0, 1, 1)));
    EXPECT_TRUE(same_bytes("2번째에 검색 성공!\n\n", binary_searched(two, 0, 1, 2)));
    EXPECT_TRUE(same_bytes("2번째에 검색 실패! \n\n", binary_searched(two, 0, 1, 3)));

    const std::vector<int> six = {1, 2, 8, 9, 11, 19};
    EXPECT_TRUE(same_bytes("2번째에 검색 실패! \n\n", binary_searched(six, 0, 5, 0)));
    EXPECT_TRUE(same_bytes("3번째에 검색 실패! \n\n", binary_searched(six, 0, 5, 30)));
}

TEST(BinarySearch, CountKeepsGrowingUntilTheCallerResetsIt) {
    search_count = 0;
    std::string printed = capture_output([] {
        search_binary(kSample.data(), 0, 6, 9);
        search_binary(kSample.data(), 0, 6, 9);
    });
    EXPECT_TRUE(same_bytes("1번째에 검색 성공!\n\n2번째에 검색 성공!\n\n", printed));
}

// The table that make_index_table builds, as "(index, index_key)" pairs.
std::string table_of(const std::vector<int>& a) {
    make_index_table(a.data(), static_cast<int>(a.size()));
    std::string shown;
    for (int i = 0; i < index_table_size; i++) {
        char pair[32];
        std::snprintf(pair, sizeof pair, "(%d, %d)", index_table[i].index, index_table[i].index_key);
        shown += pair;
    }
    return shown;
}

std::string index_searched(const std::vector<int>& a, int key) {
    make_index_table(a.data(), static_cast<int>(a.size()));
    return capture_output([&] { search_index(a.data(), static_cast<int>(a.size()), key); });
}

TEST(IndexSearch, BuildsThreeBlocksOfTheSample) {
    EXPECT_EQ("(0, 1)(3, 9)(6, 29)", table_of(kSample));
}

TEST(IndexSearch, CountsFromTheStartOfTheChosenBlock) {
    const SearchCase cases[] = {
        {9, "\n 9를 검색하라! ->> 1번째에 검색 성공!\n\n"},
        {6, "\n 6를 검색하라! ->> 3번째에 검색 실패! \n\n"},
        {1, "\n 1를 검색하라! ->> 1번째에 검색 성공!\n\n"},
        {29, "\n 29를 검색하라! ->> 1번째에 검색 성공!\n\n"},
        {2, "\n 2를 검색하라! ->> 2번째에 검색 성공!\n\n"},
        {19, "\n 19를 검색하라! ->> 3번째에 검색 성공!\n\n"},
        {20, "\n 20를 검색하라! ->> 4번째에 검색 실패! \n\n"},
        {10, "\n 10를 검색하라! ->> 2번째에 검색 실패! \n\n"},
        {0, "\n찾는 키가 없습니다. 검색 실패! \n"},
        {30, "\n찾는 키가 없습니다. 검색 실패! \n"},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(same_bytes(c.printed, index_searched(kSample, c.key)));
    }
}

// Short arrays have fewer block starts than the table has entries; only those that exist are
// built, and every search stays inside the array.
TEST(IndexSearch, ShortArraysGetOnlyTheBlocksThatExist) {
    EXPECT_EQ("", table_of({}));
    EXPECT_EQ("(0, 5)", table_of({5}));
    EXPECT_EQ("(0, 1)(1, 2)", table_of({1, 2}));
    EXPECT_EQ("(0, 1)(1, 2)(2, 8)", table_of({1, 2, 8}));
    EXPECT_EQ("(0, 1)(2, 8)", table_of({1, 2, 8, 9}));
    EXPECT_EQ("(0, 1)(2, 8)(4, 11)", table_of({1, 2, 8, 9, 11}));

    EXPECT_TRUE(same_bytes("\n찾는 키가 없습니다. 검색 실패! \n", index_searched({}, 1)));
    EXPECT_TRUE(same_bytes("\n 5를 검색하라! ->> 1번째에 검색 성공!\n\n", index_searched({5}, 5)));
    EXPECT_TRUE(same_bytes("\n찾는 키가 없습니다. 검색 실패! \n", index_searched({5}, 6)));
    EXPECT_TRUE(same_bytes("\n 1를 검색하라! ->> 1번째에 검색 성공!\n\n", index_searched({1, 2}, 1)));
    EXPECT_TRUE(same_bytes("\n 2를 검색하라! ->> 1번째에 검색 성공!\n\n", index_searched({1, 2}, 2)));
    EXPECT_TRUE(same_bytes("\n 9를 검색하라! ->> 2번째에 검색 성공!\n\n", index_searched({1, 2, 8, 9}, 9)));
    EXPECT_TRUE(same_bytes("\n 5를 검색하라! ->> 3번째에 검색 실패! \n\n", index_searched({1, 2, 8, 9}, 5)));
    EXPECT_TRUE(
        same_bytes("\n 10를 검색하라! ->> 3번째에 검색 실패! \n\n", index_searched({1, 2, 8, 9, 11}, 10)));
}

}  // namespace

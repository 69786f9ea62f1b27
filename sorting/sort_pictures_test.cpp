// The pictures of the sorts: the array at each printed pass, the part in place shaded and the
// elements just compared or moved marked.
#include <string>
#include <vector>

#include "pictures/picture_test.h"
#include "sorting/simple_sorts.h"
#include "sorting/sort_merge.h"
#include "sorting/sort_radix.h"
#include "sorting/sort_trace.h"
#include "testing/program_test.h"

namespace {

using jaryo::test::capture_output;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::same_bytes;

TEST(SortPictures, SelectionSortShadesThePlacedPrefixAndMarksTheSwappedPair) {
    int a[3] = {30, 10, 20};
    std::vector<PictureText> pictures;
    capture_output([&] { pictures = pictures_taken_by([&] { jaryo::simple_sorts::sort_selection(a, 3); }); });
    ASSERT_EQ(pictures.size(), 3u);  // the unsorted array and two passes
    EXPECT_TRUE(same_bytes("a[0] 30\na[1] 10\na[2] 20\n", pictures[0].lines));
    EXPECT_TRUE(
        same_bytes("a[0] 10 compared\na[1] 30 compared\na[2] 20\nlegend 비교·이동\n", pictures[1].lines));
    EXPECT_TRUE(same_bytes("a[0] 10 settled\na[1] 20 compared\na[2] 30 compared\nlegend 비교·이동, 제자리\n",
                           pictures[2].lines));
}

TEST(SortPictures, MergeMarksTheMergedRunInTheWholeArray) {
    int a[4] = {4, 3, 2, 1};
    jaryo::sort_trace::size = 4;
    std::vector<PictureText> pictures;
    capture_output([&] { pictures = pictures_taken_by([&] { jaryo::sort_merge::sort_merge(a, 0, 3); }); });
    ASSERT_EQ(pictures.size(), 3u);  // three merges
    EXPECT_TRUE(same_bytes("a[0] 3 compared\na[1] 4 compared\na[2] 2\na[3] 1\nlegend 비교·이동\n",
                           pictures[0].lines));
    EXPECT_TRUE(
        same_bytes("a[0] 1 compared\na[1] 2 compared\na[2] 3 compared\na[3] 4 compared\nlegend 비교·이동\n",
                   pictures[2].lines));
}

TEST(SortPictures, RadixSortShowsTheBucketsOfEachDigitBeforeTheyAreEmptied) {
    int a[3] = {21, 3, 11};
    std::vector<PictureText> pictures;
    capture_output([&] { pictures = pictures_taken_by([&] { jaryo::sort_radix::sort_radix(a, 3); }); });
    ASSERT_EQ(pictures.size(), 4u);  // per digit: the buckets, then the array read back from them
    const std::string& units = pictures[0].lines;
    EXPECT_NE(units.find("Q[0] NULL\nQ[1] -> 21\n21 added\n21.link -> 11\n11 added\n11.link NULL\n"
                         "Q[2] NULL\nQ[3] -> 3\n"),
              std::string::npos);
    EXPECT_NE(pictures[1].lines.find("a[0] 21\na[1] 11\na[2] 3\n"), std::string::npos);
    EXPECT_NE(pictures[1].lines.find("21 removed\n"), std::string::npos);  // taken out of its bucket
    EXPECT_NE(pictures[2].lines.find("Q[0] -> 3\n3 added\n3.link NULL\nQ[1] -> 11\n"), std::string::npos);
}

}  // namespace

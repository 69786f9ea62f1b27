// The sorting programs, run as processes: their traces byte for byte.
#include <string>
#include <vector>

#include "testing/program_test.h"

namespace {

using jaryo::test::ProgramTrace;

// Eight elements take seven passes. Pass 1 exchanges 69 with the 2 at a[3]; passes 6 and 7 find 30
// and 31 already in place, so the row repeats.
const std::string kSelectionTrace =
    "\n정렬할 원소 : 69 10 30 2 16 8 31 22 "
    "\n\n<<<<<<<<<< 선택 정렬 수행 >>>>>>>>>>\n"
    "\n1단계 :   2  10  30  69  16   8  31  22 "
    "\n2단계 :   2   8  30  69  16  10  31  22 "
    "\n3단계 :   2   8  10  69  16  30  31  22 "
    "\n4단계 :   2   8  10  16  69  30  31  22 "
    "\n5단계 :   2   8  10  16  22  30  31  69 "
    "\n6단계 :   2   8  10  16  22  30  31  69 "
    "\n7단계 :   2   8  10  16  22  30  31  69 ";

// The passes make 7, 6, 5, 4, 3, 2 and 1 comparisons, 28 rows in all. A row equal to the one
// before it is a comparison without an exchange. The array is sorted from the second row of pass 4
// on, yet the remaining rows must appear because the sort has no early stop.
const std::string kBubbleTrace =
    "\n정렬할 원소 : 69 10 30 2 16 8 31 22 "
    "\n<<<<<<<<<< 버블 정렬 수행 >>>>>>>>>>"
    "\n 1단계>>"
    "\n\t 10  69  30   2  16   8  31  22 "
    "\n\t 10  30  69   2  16   8  31  22 "
    "\n\t 10  30   2  69  16   8  31  22 "
    "\n\t 10  30   2  16  69   8  31  22 "
    "\n\t 10  30   2  16   8  69  31  22 "
    "\n\t 10  30   2  16   8  31  69  22 "
    "\n\t 10  30   2  16   8  31  22  69 "
    "\n 2단계>>"
    "\n\t 10  30   2  16   8  31  22  69 "
    "\n\t 10   2  30  16   8  31  22  69 "
    "\n\t 10   2  16  30   8  31  22  69 "
    "\n\t 10   2  16   8  30  31  22  69 "
    "\n\t 10   2  16   8  30  31  22  69 "
    "\n\t 10   2  16   8  30  22  31  69 "
    "\n 3단계>>"
    "\n\t  2  10  16   8  30  22  31  69 "
    "\n\t  2  10  16   8  30  22  31  69 "
    "\n\t  2  10   8  16  30  22  31  69 "
    "\n\t  2  10   8  16  30  22  31  69 "
    "\n\t  2  10   8  16  22  30  31  69 "
    "\n 4단계>>"
    "\n\t  2  10   8  16  22  30  31  69 "
    "\n\t  2   8  10  16  22  30  31  69 "
    "\n\t  2   8  10  16  22  30  31  69 "
    "\n\t  2   8  10  16  22  30  31  69 "
    "\n 5단계>>"
    "\n\t  2   8  10  16  22  30  31  69 "
    "\n\t  2   8  10  16  22  30  31  69 "
    "\n\t  2   8  10  16  22  30  31  69 "
    "\n 6단계>>"
    "\n\t  2   8  10  16  22  30  31  69 "
    "\n\t  2   8  10  16  22  30  31  69 "
    "\n 7단계>>"
    "\n\t  2   8  10  16  22  30  31  69 ";

// Elements behind the sorted run stay untouched until their pass: 22 remains last through pass 6,
// then pass 7 puts it behind 16 and moves 30, 31 and 69 right.
const std::string kInsertionTrace =
    "\n정렬할 원소 : 69 10 30 2 16 8 31 22 "
    "\n\n<<<<<<<<<< 삽입 정렬 수행 >>>>>>>>>>\n"
    "\n 1단계 :  10  69  30   2  16   8  31  22 "
    "\n 2단계 :  10  30  69   2  16   8  31  22 "
    "\n 3단계 :   2  10  30  69  16   8  31  22 "
    "\n 4단계 :   2  10  16  30  69   8  31  22 "
    "\n 5단계 :   2   8  10  16  30  69  31  22 "
    "\n 6단계 :   2   8  10  16  30  31  69  22 "
    "\n 7단계 :   2   8  10  16  22  30  31  69 ";

// Interval 4 sorts the pairs {69, 16}, {10, 8}, {30, 31} and {2, 22}, of which the first two
// change. These rows have unpadded numbers and a space before the line break.
const std::string kShellTrace =
    "\n정렬할 원소 : 69 10 30 2 16 8 31 22 "
    "\n\n<<<<<<<<<< 셸 정렬 수행 >>>>>>>>>>\n"
    "\n interval=4 >> 16 8 30 2 69 10 31 22 \n"
    "\n interval=2 >> 16 2 30 8 31 10 69 22 \n"
    "\n interval=1 >> 2 8 10 16 22 30 31 69 \n";

// The pivot comes from the middle of the range: positions 0 to 7 give position 3, value 2, then 1
// to 7 give position 4, value 16. Ranges of one element print no stage, so five stages suffice.
// The stage line has no space after its bracket, unlike the next trace.
const std::string kQuickMidTrace =
    "\n [ 초기 상태 ] \n"
    " 69 10 30 2 16 8 31 22\n"
    "\n [1단계 : pivot=2 ] \n"
    " 2 10 30 69 16 8 31 22\n"
    "\n [2단계 : pivot=16 ] \n"
    " 2 10 8 16 69 30 31 22\n"
    "\n [3단계 : pivot=10 ] \n"
    " 2 8 10 16 69 30 31 22\n"
    "\n [4단계 : pivot=30 ] \n"
    " 2 8 10 16 22 30 31 69\n"
    "\n [5단계 : pivot=31 ] \n"
    " 2 8 10 16 22 30 31 69\n";

// The pivot is the first element of the range: 69 trades places with 22 and lands at the end, then
// 22 splits the seven elements left. Stage 5 finds 30 already in place and repeats the row.
const std::string kQuickFirstTrace =
    "\n [ 초기 상태 ] \n"
    " 69 10 30 2 16 8 31 22\n"
    "\n [ 1단계 : pivot=69 ] \n"
    " 22 10 30 2 16 8 31 69\n"
    "\n [ 2단계 : pivot=22 ] \n"
    " 8 10 16 2 22 30 31 69\n"
    "\n [ 3단계 : pivot=8 ] \n"
    " 2 8 16 10 22 30 31 69\n"
    "\n [ 4단계 : pivot=16 ] \n"
    " 2 8 10 16 22 30 31 69\n"
    "\n [ 5단계 : pivot=30 ] \n"
    " 2 8 10 16 22 30 31 69\n";

// Seven merges, the left half finished before the right is touched, so the first three rows leave
// the last four elements alone. The sixth joins {8, 16} and {22, 31}, already in order, and
// repeats the row.
const std::string kMergeTrace =
    "\n 정렬할 원소 >>   69   10   30    2   16    8   31   22 "
    "\n\n<<<<<<<<<< 병합 정렬 수행 >>>>>>>>>>\n"
    "\n 병합 정렬 >>   10   69   30    2   16    8   31   22 "
    "\n 병합 정렬 >>   10   69    2   30   16    8   31   22 "
    "\n 병합 정렬 >>    2   10   30   69   16    8   31   22 "
    "\n 병합 정렬 >>    2   10   30   69    8   16   31   22 "
    "\n 병합 정렬 >>    2   10   30   69    8   16   22   31 "
    "\n 병합 정렬 >>    2   10   30   69    8   16   22   31 "
    "\n 병합 정렬 >>    2    8   10   16   22   30   31   69 ";

// Stage 1 orders by the units digit and keeps the order of equal digits, 10 before 30 and 2 before
// 22. Stage 2 depends on that: 30 and 31 share the tens digit and stay as stage 1 left them.
const std::string kRadixTrace =
    "\n <<<<< 기수 정렬 수행 >>>>>>"
    "\n\n 1 단계 :  10 30 31 2 22 16 8 69"
    "\n\n 2 단계 :  2 8 10 16 22 30 31 69";

// There are no rows for intermediate steps, just the keys in order. The two spaces ending the
// first literal and the one ending the second are part of the expected output.
const std::string kTreeTrace =
    "\n <<<<< 트리 정렬 수행 >>>>>> \n\n  "
    "2 8 10 16 22 30 31 69 ";

// Each program with one answer per wait, as the course runs it.
const ProgramTrace kTraces[] = {
    {"selection_sort", "\n", kSelectionTrace}, {"bubble_sort", "\n", kBubbleTrace},
    {"insertion_sort", "\n", kInsertionTrace}, {"shell_sort", "\n", kShellTrace},
    {"quick_sort_mid", "\n", kQuickMidTrace},  {"quick_sort_first", "\n", kQuickFirstTrace},
    {"merge_sort", "\n", kMergeTrace},         {"radix_sort", "\n", kRadixTrace},
    {"tree_sort", "\n", kTreeTrace},
};

// A new program needs its trace string defined above the table, since objects in one source file
// are initialized in the order of their definitions and the table is built from those strings.
JARYO_TRACE_TESTS(SortPrograms, kTraces);

}  // namespace

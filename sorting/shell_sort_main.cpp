// shell_sort: the eight sample values sorted by shell sort with the intervals 4, 2 and 1,
// the array printed after every interval.
//
// Run it with ./run shell_sort. Its trace begins:
//
//   정렬할 원소 : 69 10 30 2 16 8 31 22
//
//   <<<<<<<<<< 셸 정렬 수행 >>>>>>>>>>
//
//    interval=4 >> 16 8 30 2 69 10 31 22
#include <cstdio>

#include "sorting/simple_sorts.h"
#include "sorting/sort_trace.h"

using namespace jaryo::simple_sorts;
using namespace jaryo::sort_trace;

int main() {
    int list[kSampleSize];
    size = fill_sample_list(list);
    sort_shell(list, size);
    std::getchar();
    return 0;
}

// selection_sort: the eight sample values sorted by selection, each pass exchanging the next
// position with the smallest value left, the array printed after every pass.
//
// Run it with ./run selection_sort. Its trace begins:
//
//   정렬할 원소 : 69 10 30 2 16 8 31 22
//
//   <<<<<<<<<< 선택 정렬 수행 >>>>>>>>>>
//
//   1단계 :   2  10  30  69  16   8  31  22
//   2단계 :   2   8  30  69  16  10  31  22
#include <cstdio>

#include "sorting/simple_sorts.h"
#include "sorting/sort_trace.h"

using namespace jaryo::simple_sorts;
using namespace jaryo::sort_trace;

int main() {
    int list[kSampleSize];
    size = fill_sample_list(list);
    sort_selection(list, size);
    std::getchar();
    return 0;
}

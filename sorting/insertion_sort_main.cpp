// insertion_sort: the eight sample values sorted by insertion, each pass inserting the next
// value into the sorted run before it, the array printed after every pass.
//
// Run it with ./run insertion_sort. Its trace begins:
//
//   정렬할 원소 : 69 10 30 2 16 8 31 22
//
//   <<<<<<<<<< 삽입 정렬 수행 >>>>>>>>>>
//
//    1단계 :  10  69  30   2  16   8  31  22
//    2단계 :  10  30  69   2  16   8  31  22
#include <cstdio>

#include "sorting/simple_sorts.h"
#include "sorting/sort_trace.h"

using namespace jaryo::simple_sorts;
using namespace jaryo::sort_trace;

int main() {
    int list[kSampleSize];
    size = fill_sample_list(list);
    sort_insertion(list, size);
    std::getchar();
    return 0;
}

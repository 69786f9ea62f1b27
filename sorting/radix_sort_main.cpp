// radix_sort: the eight sample values sorted by radix sort, distributed into ten queues by
// their units digit and then by their tens digit, the array printed after each pass.
//
// Run it with ./run radix_sort. Its trace:
//
//    <<<<< 기수 정렬 수행 >>>>>>
//
//    1 단계 :  10 30 31 2 22 16 8 69
//
//    2 단계 :  2 8 10 16 22 30 31 69
#include <cstdio>

#include "sorting/sort_radix.h"
#include "sorting/sort_trace.h"

using namespace jaryo::sort_radix;
using namespace jaryo::sort_trace;

int main() {
    int list[kSampleSize];
    int n = fill_sample_list(list);
    std::printf("\n <<<<< 기수 정렬 수행 >>>>>>");
    sort_radix(list, n);
    std::getchar();
    return 0;
}

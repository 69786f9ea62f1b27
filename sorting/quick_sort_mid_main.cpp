// quick_sort_mid: the eight sample values sorted by quick sort with the middle element of
// each range as its pivot, the whole array printed after every partition.
//
// Run it with ./run quick_sort_mid. Its trace begins:
//
//    [ 초기 상태 ]
//    69 10 30 2 16 8 31 22
//
//    [1단계 : pivot=2 ]
//    2 10 30 69 16 8 31 22
#include <cstdio>

#include "sorting/sort_quick.h"
#include "sorting/sort_trace.h"

using namespace jaryo::sort_quick;
using namespace jaryo::sort_trace;

int main() {
    int list[kSampleSize];
    size = fill_sample_list(list);
    print_initial_state(list, size);
    sort_quick(list, 0, size - 1, Pivot::middle);
    std::getchar();
    return 0;
}

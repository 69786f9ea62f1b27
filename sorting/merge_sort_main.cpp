// merge_sort: the eight sample values sorted by top-down merge sort, the whole array printed
// after every merge of two sorted runs.
//
// Run it with ./run merge_sort. Its trace begins:
//
//    정렬할 원소 >>   69   10   30    2   16    8   31   22
//
//   <<<<<<<<<< 병합 정렬 수행 >>>>>>>>>>
//
//    병합 정렬 >>   10   69   30    2   16    8   31   22
#include <cstdio>

#include "pictures/picture.h"
#include "sorting/sort_merge.h"
#include "sorting/sort_trace.h"

#ifdef JARYO_DRAWING
#include "sorting/sort_trace_draw.h"
#endif

using namespace jaryo::sort_merge;
using namespace jaryo::sort_trace;

int main() {
    int list[kSampleSize];
    size = fill_sample_list(list);
    std::printf("\n 정렬할 원소 >> ");
    JARYO_PICTURE(before_sorting());
    print_elements(list, size, Layout::column4);
    std::printf("\n\n<<<<<<<<<< 병합 정렬 수행 >>>>>>>>>>\n");
    sort_merge(list, 0, size - 1);
    std::getchar();
    return 0;
}

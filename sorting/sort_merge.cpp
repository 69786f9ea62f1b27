// Merge sort through a fixed buffer (see sort_merge.h).
#include "sorting/sort_merge.h"

#include <cstdio>

#include "pictures/picture.h"
#include "sorting/sort_trace.h"

#ifdef JARYO_DRAWING
#include "sorting/sort_merge_draw.h"
#endif

namespace jaryo::sort_merge {

using namespace jaryo::sort_trace;

int sorted[kSortedCapacity];

void merge(int* a, int begin, int middle, int end) {
    int i = begin;       // the next element of the left run
    int j = middle + 1;  // the next element of the right run
    int k = begin;       // the next free position of the buffer
    JARYO_PICTURE(take_picture(draw_runs, a, begin, middle, end));
    while (i <= middle && j <= end) {
        if (a[i] <= a[j]) {
            sorted[k++] = a[i++];
        } else {
            sorted[k++] = a[j++];
        }
    }
    if (i > middle) {  // the left run is used up: the rest of the right run follows
        while (j <= end) sorted[k++] = a[j++];
    } else {
        while (i <= middle) sorted[k++] = a[i++];
    }
    JARYO_PICTURE(merged_into_buffer(a, begin, middle, end));
    for (k = begin; k <= end; k++) a[k] = sorted[k];
    JARYO_PICTURE(note_merged(a, begin, end));
    std::printf("\n 병합 정렬 >> ");
    print_elements(a, size, Layout::column4);
}

void sort_merge(int* a, int begin, int end) {
    // The buffer mirrors the array's positions, so a longer array would be merged past its
    // end: it is refused whole, before anything moves.
    if (end >= kSortedCapacity) {
        std::printf("\n 병합 정렬은 원소 %d개까지만 정렬할 수 있습니다! \n", kSortedCapacity);
        return;
    }
    if (begin < end) {
        int middle = (begin + end) / 2;
        sort_merge(a, begin, middle);
        sort_merge(a, middle + 1, end);
        merge(a, begin, middle, end);
    }
}

}  // namespace jaryo::sort_merge

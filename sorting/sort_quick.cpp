// Quick sort with a choice of pivot (see sort_quick.h).
#include "sorting/sort_quick.h"

#include <cstdio>

#include "pictures/picture.h"
#include "sorting/sort_trace.h"

#ifdef JARYO_DRAWING
#include "sorting/sort_quick_draw.h"
#endif

namespace jaryo::sort_quick {

using namespace jaryo::sort_trace;

int stage = 0;

void print_initial_state(const int* a, int n) {
    std::printf("\n [ 초기 상태 ] \n");
    JARYO_PICTURE(before_sorting());
    print_elements(a, n, Layout::blank_before);
    std::printf("\n");
}

int partition(int* a, int begin, int end, Pivot pivot) {
    int L = begin;
    int R = end;
    int p = (pivot == Pivot::middle) ? (begin + end) / 2 : begin;
    stage++;
    if (pivot == Pivot::middle) {
        std::printf("\n [%d단계 : pivot=%d ] \n", stage, a[p]);
    } else {
        std::printf("\n [ %d단계 : pivot=%d ] \n", stage, a[p]);
    }
    JARYO_PICTURE(partition_started(a, begin, end, L, R, p));
    while (L < R) {
        while (a[L] < a[p] && L < R) L++;   // L stops at a value not smaller than the pivot
        while (a[R] >= a[p] && L < R) R--;  // R stops at a value smaller than the pivot
        if (L < R) {
            swap_elements(a, L, R);
            if (L == p) p = R;  // the pivot itself moved: p follows it
            JARYO_PICTURE(exchanged(a, begin, end, L, R, p));
        }
    }
    swap_elements(a, p, R);  // the pivot takes its place between the two parts
    JARYO_PICTURE(note_pivot_placed(a, begin, end, R));
    print_elements(a, size, Layout::blank_before);
    std::printf("\n");
    return R;
}

void sort_quick(int* a, int begin, int end, Pivot pivot) {
    if (begin < end) {
        int p = partition(a, begin, end, pivot);
        sort_quick(a, begin, p - 1, pivot);
        sort_quick(a, p + 1, end, pivot);
    }
}

}  // namespace jaryo::sort_quick

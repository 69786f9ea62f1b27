// The trace frame shared by the sorting programs (see sort_trace.h).
#include "sorting/sort_trace.h"

#include <cstdio>

#include "pictures/picture.h"

#ifdef JARYO_DRAWING
#include "sorting/sort_trace_draw.h"
#endif

namespace jaryo::sort_trace {

// Supplies the sample input and prints rows of numbers for the sorts. print_unsorted goes through
// print_elements, and each call of print_elements ends in a picture hook, so whatever a picture is
// to show must be noted before its row is printed. The functions here take their own n; size is
// for callers to set and read.
int size = 0;

int fill_sample_list(int (&list)[kSampleSize]) {
    const int values[kSampleSize] = {69, 10, 30, 2, 16, 8, 31, 22};
    for (int i = 0; i < kSampleSize; i++) list[i] = values[i];
    return kSampleSize;
}

void print_elements(const int* a, int n, Layout layout) {
    for (int i = 0; i < n; i++) {
        switch (layout) {
            case Layout::plain:
                std::printf("%d ", a[i]);
                break;
            case Layout::column3:
                std::printf("%3d ", a[i]);
                break;
            case Layout::column4:
                std::printf("%4d ", a[i]);
                break;
            case Layout::blank_before:
                std::printf(" %d", a[i]);
                break;
        }
    }
    JARYO_PICTURE(take_picture(draw_elements, a, n));
}

void print_unsorted(const int* a, int n) {
    std::printf("\n정렬할 원소 : ");
    // Noted before the row is printed, since print_elements takes the picture that uses up the
    // caption.
    JARYO_PICTURE(before_sorting());
    print_elements(a, n, Layout::plain);
}

}  // namespace jaryo::sort_trace

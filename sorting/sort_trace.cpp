// The trace frame shared by the sorting programs (see sort_trace.h).
#include "sorting/sort_trace.h"

#include <cstdio>

namespace jaryo::sort_trace {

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
    print_elements(a, n, Layout::plain);
}

#ifdef JARYO_DRAWING
using namespace jaryo::dot;

void mark_in_place(const int* a, int first, int last) {
    for (int i = first; i <= last; i++) mark_element(&a[i], Mark::settled);
}

void draw_elements(Picture* picture, const int* a, int n) {
    set_caption(picture, "정렬 중인 배열");
    name_mark(picture, Mark::settled, "제자리");
    name_mark(picture, Mark::compared, "비교·이동");
    begin_cells(picture, "a", 0, Cells::row);
    for (int i = 0; i < n; i++) draw_int_cell(picture, &a[i], Mark::none);
    end_cells(picture);
}
#endif

}  // namespace jaryo::sort_trace

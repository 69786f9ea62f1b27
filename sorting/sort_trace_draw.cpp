// The pictures of the array being sorted (see sort_trace_draw.h).
#include "sorting/sort_trace_draw.h"

namespace jaryo::sort_trace {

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

}  // namespace jaryo::sort_trace

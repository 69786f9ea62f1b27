// The pictures of merge sort (see sort_merge_draw.h).
#include "sorting/sort_merge_draw.h"

namespace jaryo::sort_merge {

using namespace jaryo::dot;
using namespace jaryo::sort_trace;

void draw_runs(Picture* picture, const int* a, int begin, int middle, int end) {
    lay_out_top_down(picture);
    mark_outside(a, size, begin, end);
    name_mark(picture, Mark::unused, "이번 병합 밖");
    char caption[256] = "";
    append_text(caption, sizeof caption, "병합할 두 부분: a[%d]~a[%d] ", begin, middle);
    append_values(caption, sizeof caption, a, begin, middle, 1);
    append_text(caption, sizeof caption, " + a[%d]~a[%d] ", middle + 1, end);
    append_values(caption, sizeof caption, a, middle + 1, end, 1);
    set_caption(picture, caption);
    begin_same_rank(picture);
    draw_index(picture, "begin", begin, &a[begin]);
    draw_index(picture, "middle", middle, &a[middle]);
    draw_index(picture, "end", end, &a[end]);
    end_same_rank(picture);
    draw_array_cells(picture, a, size);
}

void note_merged(const int* a, int begin, int end) {
    for (int k = begin; k <= end; k++) mark_element(&a[k], Mark::compared);
    note_mark_word(Mark::compared, "병합한 부분");
    char run[256] = "";
    append_values(run, sizeof run, a, begin, end, 1);
    note_sort_caption("병합 결과: a[%d]~a[%d] %s", begin, end, run);
}

}  // namespace jaryo::sort_merge

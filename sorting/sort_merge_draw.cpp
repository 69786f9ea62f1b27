// The pictures of merge sort (see sort_merge_draw.h).
#include "sorting/sort_merge_draw.h"

#include "sorting/sort_merge.h"

namespace jaryo::sort_merge {

using namespace jaryo::dot;
using namespace jaryo::sort_trace;

namespace {

// Notes the runs a[begin] to a[middle] and a[middle + 1] to a[end] in their two colours and
// the rest of the array as outside the merge.
void mark_runs(Picture* picture, const int* a, int begin, int middle, int end) {
    mark_outside(a, size, begin, end);
    for (int i = begin; i <= end; i++)
        mark_element(&a[i], i <= middle ? Mark::first_part : Mark::second_part);
    name_mark(picture, Mark::unused, "이번 병합 밖");
    name_mark(picture, Mark::first_part, "왼쪽 부분");
    name_mark(picture, Mark::second_part, "오른쪽 부분");
}

// The buffer below the array, sorted[begin] to sorted[end] in use, the rest faded. Before the
// merge has `written` them, the cells in use are drawn empty: what they still hold is left from
// an earlier merge.
void draw_buffer(Picture* picture, int begin, int end, bool written) {
    keep_rows_in_order(picture);
    begin_cells(picture, "sorted", 0, Cells::row);
    for (int i = 0; i < size; i++) {
        if (i < begin || i > end) {
            draw_int_cell(picture, &sorted[i], Mark::unused);
        } else if (written) {
            draw_int_cell(picture, &sorted[i], Mark::none);
        } else {
            draw_cell(picture, &sorted[i], "", Mark::none);
        }
    }
    end_cells(picture);
}

void draw_indexes(Picture* picture, const int* a, int begin, int middle, int end) {
    begin_same_rank(picture);
    draw_index(picture, "begin", begin, &a[begin]);
    draw_index(picture, "middle", middle, &a[middle]);
    draw_index(picture, "end", end, &a[end]);
    end_same_rank(picture);
}

void draw_buffer_filled(Picture* picture, const int* a, int begin, int middle, int end) {
    lay_out_top_down(picture);
    mark_runs(picture, a, begin, middle, end);
    // The merge again, over the runs still in the array: which run each buffer element came from.
    int i = begin;
    int j = middle + 1;
    for (int k = begin; k <= end; k++) {
        const bool left = j > end || (i <= middle && a[i] <= a[j]);
        mark_element(&sorted[k], left ? Mark::first_part : Mark::second_part);
        if (left) {
            i++;
        } else {
            j++;
        }
    }
    char run[256] = "";
    append_values(run, sizeof run, sorted, begin, end, 1);
    write_caption(picture, "두 부분의 앞 원소끼리 비교해 작은 것부터 sorted[%d]~sorted[%d]에 씀: %s", begin,
                  end, run);
    draw_indexes(picture, a, begin, middle, end);
    draw_array_cells(picture, a, size);
    draw_buffer(picture, begin, end, true);
}

}  // namespace

void draw_runs(Picture* picture, const int* a, int begin, int middle, int end) {
    lay_out_top_down(picture);
    mark_runs(picture, a, begin, middle, end);
    char caption[256] = "";
    append_text(caption, sizeof caption, "병합할 두 부분: a[%d]~a[%d] ", begin, middle);
    append_values(caption, sizeof caption, a, begin, middle, 1);
    append_text(caption, sizeof caption, " + a[%d]~a[%d] ", middle + 1, end);
    append_values(caption, sizeof caption, a, middle + 1, end, 1);
    set_caption(picture, caption);
    draw_indexes(picture, a, begin, middle, end);
    draw_array_cells(picture, a, size);
    draw_buffer(picture, begin, end, false);
}

void merged_into_buffer(const int* a, int begin, int middle, int end) {
    take_picture(draw_buffer_filled, a, begin, middle, end);
}

void note_merged(const int* a, int begin, int end) {
    for (int k = begin; k <= end; k++) mark_element(&a[k], Mark::compared);
    note_mark_word(Mark::compared, "병합한 부분");
    char run[256] = "";
    append_values(run, sizeof run, a, begin, end, 1);
    note_sort_caption("병합 결과: a[%d]~a[%d] %s", begin, end, run);
    if (begin == 0 && end == size - 1) note_sort_done();
}

}  // namespace jaryo::sort_merge

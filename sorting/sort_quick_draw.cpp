// The pictures of quick sort (see sort_quick_draw.h).
#include "sorting/sort_quick_draw.h"

#include "sorting/sort_quick.h"

namespace jaryo::sort_quick {

using namespace jaryo::dot;
using namespace jaryo::sort_trace;

namespace {

// The positions of the pivots placed so far in the sort under way; a partition of the whole
// array starts a new sort. Past kMostPivots pivots no more are shaded.
constexpr int kMostPivots = 1024;
int pivots[kMostPivots];
int pivot_count = 0;

bool is_pivot(int i) {
    for (int k = 0; k < pivot_count; k++) {
        if (pivots[k] == i) return true;
    }
    return false;
}

// Whether a[i] is in its final place: a pivot placed so far, or an element alone between two of
// them (or between one and an end of the array), a range too short to partition.
bool in_place(int i) {
    return is_pivot(i) ||
           ((i == 0 || is_pivot(i - 1)) && (i == size - 1 || is_pivot(i + 1)) && pivot_count > 0);
}

// Notes what is in its final place as such, and what else lies outside a[begin] to a[end] as
// outside the partition. A range of one element left beside a placed pivot is in its final
// place already: no partition will take it.
void mark_placed_and_outside(const int* a, int begin, int end) {
    for (int i = 0; i < size; i++) {
        if (in_place(i)) {
            mark_element(&a[i], Mark::settled);
        } else if (i < begin || i > end) {
            mark_element(&a[i], Mark::unused);
        }
    }
}

// Notes a[first] to a[last], but for the pivot and what is in its final place, as smaller than
// the pivot (`smaller`) or not.
void mark_side(const int* a, int first, int last, int p, bool smaller) {
    for (int i = first; i <= last; i++) {
        if (i != p && !in_place(i)) mark_element(&a[i], smaller ? Mark::first_part : Mark::second_part);
    }
}

void draw_partition(Picture* picture, const int* a, int begin, int end, int L, int R, int p, bool exchanged) {
    if (begin == 0 && end == size - 1) pivot_count = 0;
    lay_out_top_down(picture);
    mark_placed_and_outside(a, begin, end);
    mark_element(&a[p], Mark::found);
    name_mark(picture, Mark::unused, "분할 범위 밖");
    name_mark(picture, Mark::settled, "제자리");
    name_mark(picture, Mark::found, "피벗");
    name_mark(picture, Mark::first_part, "피벗보다 작음");
    name_mark(picture, Mark::second_part, "피벗 이상");
    if (exchanged) {
        // What L has passed is smaller than the pivot, what R has passed is not.
        mark_side(a, begin, L - 1, p, true);
        mark_side(a, R + 1, end, p, false);
        if (L != p) mark_element(&a[L], Mark::compared);
        if (R != p) mark_element(&a[R], Mark::compared);
        name_mark(picture, Mark::compared, "교환한 두 원소");
        write_caption(picture, "L과 R이 멈춘 두 원소 교환 → a[%d] %d, a[%d] %d", L, a[L], R, a[R]);
    } else {
        write_caption(picture, "%d단계: 피벗 %d, 분할할 범위 a[%d]~a[%d]", stage, a[p], begin, end);
    }
    begin_same_rank(picture);
    draw_index(picture, "L", L, &a[L]);
    draw_index(picture, "R", R, &a[R]);
    end_same_rank(picture);
    draw_array_cells(picture, a, size);
}

}  // namespace

void partition_started(const int* a, int begin, int end, int L, int R, int p) {
    take_picture(draw_partition, a, begin, end, L, R, p, false);
}

void exchanged(const int* a, int begin, int end, int L, int R, int p) {
    take_picture(draw_partition, a, begin, end, L, R, p, true);
}

void note_pivot_placed(const int* a, int begin, int end, int placed) {
    if (pivot_count < kMostPivots) pivots[pivot_count++] = placed;
    mark_placed_and_outside(a, begin, end);
    mark_side(a, begin, placed - 1, placed, true);
    mark_side(a, placed + 1, end, placed, false);
    note_mark_word(Mark::unused, "분할 범위 밖");
    note_mark_word(Mark::first_part, "피벗보다 작음");
    note_mark_word(Mark::second_part, "피벗 이상");
    if (placed == begin) {
        note_sort_caption("피벗 %d → a[%d] 제자리: 오른쪽은 모두 %d 이상", a[placed], placed, a[placed]);
    } else if (placed == end) {
        note_sort_caption("피벗 %d → a[%d] 제자리: 왼쪽은 모두 %d보다 작음", a[placed], placed, a[placed]);
    } else {
        note_sort_caption("피벗 %d → a[%d] 제자리: 왼쪽은 %d보다 작고 오른쪽은 %d 이상", a[placed], placed,
                          a[placed], a[placed]);
    }
    bool done = true;
    for (int i = 0; i < size; i++) done = done && in_place(i);
    if (done) note_sort_done();
}

}  // namespace jaryo::sort_quick

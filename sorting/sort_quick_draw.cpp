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
// outside the partition.
void mark_placed_and_outside(const int* a, int begin, int end) {
    for (int i = 0; i < size; i++) {
        if (in_place(i) && (is_pivot(i) || i < begin || i > end)) {
            mark_element(&a[i], Mark::settled);
        } else if (i < begin || i > end) {
            mark_element(&a[i], Mark::unused);
        }
    }
}

}  // namespace

void draw_partition(Picture* picture, const int* a, int begin, int end, int L, int R, int p, bool exchanged) {
    if (begin == 0 && end == size - 1) pivot_count = 0;
    lay_out_top_down(picture);
    mark_placed_and_outside(a, begin, end);
    mark_element(&a[p], Mark::found);
    name_mark(picture, Mark::unused, "분할 범위 밖");
    name_mark(picture, Mark::settled, "제자리");
    name_mark(picture, Mark::found, "피벗");
    if (exchanged) {
        if (L != p) mark_element(&a[L], Mark::compared);
        if (R != p) mark_element(&a[R], Mark::compared);
        name_mark(picture, Mark::compared, "교환한 두 원소");
        write_caption(picture, "L과 R이 멈춘 두 원소 교환: a[%d] %d ↔ a[%d] %d", L, a[R], R, a[L]);
    } else {
        write_caption(picture, "%d단계: 피벗 %d, 분할할 범위 a[%d]~a[%d]", stage, a[p], begin, end);
    }
    begin_same_rank(picture);
    draw_index(picture, "L", L, &a[L]);
    draw_index(picture, "R", R, &a[R]);
    end_same_rank(picture);
    draw_array_cells(picture, a, size);
}

void note_pivot_placed(const int* a, int begin, int end, int placed) {
    if (pivot_count < kMostPivots) pivots[pivot_count++] = placed;
    mark_placed_and_outside(a, begin, end);
    note_mark_word(Mark::unused, "분할 범위 밖");
    if (placed == begin) {
        note_sort_caption("피벗 %d → a[%d] 제자리: 오른쪽은 모두 %d 이상", a[placed], placed, a[placed]);
    } else if (placed == end) {
        note_sort_caption("피벗 %d → a[%d] 제자리: 왼쪽은 모두 %d보다 작음", a[placed], placed, a[placed]);
    } else {
        note_sort_caption("피벗 %d → a[%d] 제자리: 왼쪽은 %d보다 작고 오른쪽은 %d 이상", a[placed], placed,
                          a[placed], a[placed]);
    }
}

}  // namespace jaryo::sort_quick

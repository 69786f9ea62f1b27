// The pictures of selection, bubble, insertion and shell sort (see simple_sorts_draw.h).
#include "sorting/simple_sorts_draw.h"

#include <cstdio>

namespace jaryo::simple_sorts {

using namespace jaryo::dot;
using namespace jaryo::sort_trace;

namespace {

// The values of the sub-list shell sort is sorting, by position in the array; past
// kRemembered elements no move is marked.
constexpr int kRemembered = 1024;
// note_sub_list fills this and draw_sub_list reads it, so the two calls go around the sorting of
// the same sub-list, with the same begin, end and interval. Positions outside that sub-list keep
// values from earlier ones.
int before[kRemembered];

// At step 0 the range in place is 0 to -1, so it is empty. Both marks are named regardless: the
// legend lists just the marks the cells wear.
void draw_minimum(Picture* picture, const int* a, int n, int i, int minimum) {
    mark_in_place(a, 0, i - 1);
    mark_element(&a[minimum], Mark::found);
    name_mark(picture, Mark::settled, "제자리");
    name_mark(picture, Mark::found, "최솟값");
    write_caption(picture, "%d단계: a[%d]~a[%d]에서 찾은 최솟값 a[%d] %d", i + 1, i, n - 1, minimum,
                  a[minimum]);
    draw_array_cells(picture, a, n);
}

// The value insertion sort holds apart while it moves the larger values right.
int held_value;

// Called when the larger values have moved but a[j] is not yet overwritten, so a[j] still holds
// its old value: {20, 10, 15, 30} at i = 1, j = 0 is drawn as 20 20 15 30 with 10 held apart.
void draw_value_held(Picture* picture, const int* a, int n, int i, int j, int value) {
    mark_in_place(a, 0, j - 1);
    for (int k = j + 1; k <= i; k++) mark_element(&a[k], Mark::compared);
    mark_element(&a[j], Mark::unused);
    // Gives the cell drawn below an address of its own, outside the array and the same for each
    // picture.
    held_value = value;
    name_mark(picture, Mark::settled, "정렬된 부분");
    name_mark(picture, Mark::compared, "한 칸 오른쪽으로 민 원소");
    name_mark(picture, Mark::unused, "값을 꺼낸 자리");
    name_mark(picture, Mark::waiting, "끼워 넣을 원소");
    if (j == i) {
        write_caption(picture, "%d단계: value %d 꺼내 둠, 앞의 원소가 더 크지 않아 옮길 원소 없음", i, value);
    } else {
        char moved[128] = "";
        append_values(moved, sizeof moved, a, j + 1, i, 1);
        write_caption(picture, "%d단계: value %d 꺼내 둠, 더 큰 원소 %s 한 칸씩 오른쪽으로", i, value, moved);
    }
    draw_array_cells(picture, a, n);
    keep_rows_in_order(picture);
    begin_cells(picture, "value", 0, Cells::row);
    hide_cell_indexes(picture);
    draw_cell(picture, &held_value, element_text(value).text, Mark::waiting);
    end_cells(picture);
}

}  // namespace

void minimum_found(const int* a, int n, int i, int minimum) {
    take_picture(draw_minimum, a, n, i, minimum);
}

void note_selection(const int* a, int n, int i, int minimum) {
    mark_in_place(a, 0, i - 1);
    mark_element(&a[i], Mark::compared);
    mark_element(&a[minimum], Mark::compared);
    // The exchange is already done, so a[i] holds the minimum and a[minimum] the value that stood
    // at i. With minimum equal to i, both marks above fall on one element and the caption names it
    // once.
    if (minimum == i) {
        note_mark_word(Mark::compared, "이미 제자리인 최솟값");
        note_sort_caption("%d단계: 최솟값 a[%d] %d, 이미 제자리", i + 1, i, a[i]);
    } else {
        note_mark_word(Mark::compared, "교환한 두 원소");
        note_sort_caption("%d단계: a[%d] ↔ a[%d] 교환 → a[%d] %d, a[%d] %d", i + 1, i, minimum, i, a[i],
                          minimum, a[minimum]);
    }
    if (i == n - 2) note_sort_done();  // the last element left is the largest
}

void note_bubble_comparison(const int* a, int n, int last, int j) {
    // In the first pass last is n - 1, so this range is empty.
    mark_in_place(a, last + 1, n - 1);
    mark_element(&a[j - 1], Mark::compared);
    mark_element(&a[j], Mark::compared);
    // Tests the values before the exchange, as the sort does next; equal values take the other
    // branch and are reported as left alone.
    if (a[j - 1] > a[j]) {
        // The picture is taken after the exchange: its caption says what the cells now hold.
        note_mark_word(Mark::compared, "비교 후 교환");
        // The last two values are passed crosswise to tell the state after the exchange: 2 and 1
        // give "a[0] 2 > a[1] 1", then a[0] 1, a[1] 2.
        note_sort_caption("a[%d] %d > a[%d] %d: 교환 → a[%d] %d, a[%d] %d", j - 1, a[j - 1], j, a[j], j - 1,
                          a[j], j, a[j - 1]);
    } else {
        note_mark_word(Mark::compared, "비교만 (교환 없음)");
        note_sort_caption("a[%d] %d ≤ a[%d] %d: 그대로 둠", j - 1, a[j - 1], j, a[j]);
    }
    if (last == 1) note_sort_done();  // the last comparison of the last pass
}

void value_held_apart(const int* a, int n, int i, int j, int value) {
    take_picture(draw_value_held, a, n, i, j, value);
}

void note_insertion(const int* a, int n, int i, int j) {
    mark_sorted_part(a, 0, i);
    // a[j] lies inside the part just marked but shows as the inserted element: 15 put into a[1]
    // stands out between 10 and 20.
    mark_element(&a[j], Mark::compared);
    note_mark_word(Mark::compared, "끼워 넣은 원소");
    // Both formats take the same four arguments in the same order; changing one means changing the
    // other.
    note_sort_caption(j == i ? "%d단계: %d 그대로 a[%d], 정렬된 부분 a[0]~a[%d]"
                             : "%d단계: %d → a[%d], 정렬된 부분 a[0]~a[%d]",
                      i, a[j], j, i);
    if (i == n - 1) note_sort_done();
}

void note_sub_list(const int* a, int begin, int end, int interval) {
    // Positions from kRemembered on are skipped, which keeps the writes inside `before`.
    for (int i = begin; i <= end && i < kRemembered; i += interval) before[i] = a[i];
}

void draw_sub_list(Picture* picture, const int* a, int begin, int end, int interval) {
    int moved = 0;
    for (int i = 0; i <= end; i++) {
        // Testing i < begin first keeps the remainder's left side from being negative. With begin
        // 1 and interval 2, positions 1 and 3 belong to the sub-list and 0 and 2 are faded.
        if (i < begin || (i - begin) % interval != 0) {
            // `before` is not consulted here, as its entry may date from another sub-list.
            mark_element(&a[i], Mark::unused);
        } else if (i < kRemembered && before[i] != a[i]) {
            // What counts is a changed value at a position: {3, 2} sorted into {2, 3} counts 2.
            mark_element(&a[i], Mark::compared);
            moved++;
        }
    }
    name_mark(picture, Mark::unused, "다른 부분 리스트");
    name_mark(picture, Mark::compared, "자리를 옮긴 원소");
    char caption[256];
    std::snprintf(caption, sizeof caption, "간격 %d의 부분 리스트 ", interval);
    // The old values are listed no further than `before` reaches; the sorted ones below run up to
    // end.
    append_values(caption, sizeof caption, before, begin, end < kRemembered ? end : kRemembered - 1,
                  interval);
    append_text(caption, sizeof caption, " → ");
    append_values(caption, sizeof caption, a, begin, end, interval);
    if (moved == 0) {
        append_text(caption, sizeof caption, ": 옮긴 원소 없음");
    } else {
        append_text(caption, sizeof caption, ": %d개 옮김", moved);
    }
    set_caption(picture, caption);
    draw_array_cells(picture, a, end + 1);
}

// Interval 1 is the last one, so it alone ends the sort. For the others the interval is also the
// number of sub-lists, one starting at each position from 0 to interval - 1.
void note_interval_done(int interval) {
    if (interval == 1) {
        note_sort_caption("interval=1: 배열 전체를 삽입 정렬한 결과");
        note_sort_done();
    } else {
        note_sort_caption("interval=%d: 부분 리스트 %d개를 각각 삽입 정렬한 결과", interval, interval);
    }
}

}  // namespace jaryo::simple_sorts

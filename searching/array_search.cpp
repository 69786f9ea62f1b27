// Sequential and binary search in an ascending array (see array_search.h).
#include "searching/array_search.h"

#include <cstdio>

#include "searching/search_trace.h"

namespace jaryo::array_search {

using namespace jaryo::search_trace;

int search_count = 0;

void search_sequential_range(const int* a, int begin, int end, int key) {
    announce_search(key);
    int i = begin;
    while (i < end && a[i] < key) i++;  // the ascending order lets the scan stop early
    JARYO_PICTURE(for (int j = begin; j <= i && j < end; j++)
                      mark_element(&a[j], a[j] == key ? Mark::found : Mark::compared));
    print_search_result(i < end && a[i] == key, i - begin + 1);
}

void search_sequential(const int* a, int n, int key) {
    search_sequential_range(a, 0, n, key);
    JARYO_PICTURE(take_picture(draw_scanned_array, a, n, key));
}

void search_binary(const int* a, int begin, int end, int key) {
    search_count++;
    if (begin == end) {
        JARYO_PICTURE(mark_element(&a[begin], a[begin] == key ? Mark::found : Mark::compared);
                      take_picture(draw_binary_call, a, begin, -1, end, key));
        print_search_result(a[begin] == key, search_count);
        return;
    }
    int middle = (begin + end) / 2;
    JARYO_PICTURE(mark_element(&a[middle], a[middle] == key ? Mark::found : Mark::compared);
                  take_picture(draw_binary_call, a, begin, middle, end, key));
    if (a[middle] == key) {
        print_search_result(true, search_count);
    } else if (key < a[middle]) {
        if (middle - 1 >= begin) {
            search_binary(a, begin, middle - 1, key);  // the key can only lie left of the middle
        } else {
            print_search_result(false, search_count);  // nothing lies left of the middle
        }
    } else {
        if (middle + 1 <= end) {
            search_binary(a, middle + 1, end, key);  // the key can only lie right of the middle
        } else {
            print_search_result(false, search_count);
        }
    }
}

#ifdef JARYO_DRAWING
using namespace jaryo::dot;

void draw_scanned_array(Picture* picture, const int* a, int n, int key) {
    char note[64];
    std::snprintf(note, sizeof note, "key = %d", key);
    set_caption(picture, "순차 검색");
    lay_out_top_down(picture);
    name_mark(picture, Mark::compared, "비교한 원소");
    draw_note(picture, note);
    begin_cells(picture, "a", 0, Cells::row);
    for (int i = 0; i < n; i++) draw_int_cell(picture, &a[i], Mark::none);
    end_cells(picture);
}

void draw_binary_call(Picture* picture, const int* a, int begin, int middle, int end, int key) {
    // The first call of a search (search_count 1) spans the whole range; the later calls are
    // drawn in it, the part they no longer search greyed.
    static int first = 0;
    static int last = -1;
    if (search_count == 1) {
        first = begin;
        last = end;
    }
    char caption[64];
    char note[64];
    std::snprintf(caption, sizeof caption, "이진 검색: %d번째 호출", search_count);
    std::snprintf(note, sizeof note, "key = %d", key);
    set_caption(picture, caption);
    lay_out_top_down(picture);
    name_mark(picture, Mark::unused, "검색 범위 밖");
    draw_note(picture, note);
    draw_index(picture, "begin", begin, &a[begin]);
    if (middle >= 0) draw_index(picture, "middle", middle, &a[middle]);
    draw_index(picture, "end", end, &a[end]);
    begin_cells(picture, "a", first, Cells::row);
    for (int i = first; i <= last; i++)
        draw_int_cell(picture, &a[i], i < begin || i > end ? Mark::unused : Mark::none);
    end_cells(picture);
}
#endif

}  // namespace jaryo::array_search

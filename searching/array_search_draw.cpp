// The pictures of sequential and binary search (see array_search_draw.h).
#include "searching/array_search_draw.h"

#include <cstdio>

namespace jaryo::array_search {

using namespace jaryo::dot;

void scan_stopped(const int* a, int begin, int end, int i, int key) {
    // The element at i was compared too, so it is included unless the scan ran off the end. In {1,
    // 2, 8, 9, 11, 19, 29}, key 6 stops at i = 2 and marks three elements; key 30 stops at i = 7
    // and marks seven.
    for (int j = begin; j <= i && j < end; j++)
        mark_element(&a[j], a[j] == key ? Mark::found : Mark::compared);
}

void caption_scan(Picture* picture, const char* search, const int* a, int n, int key) {
    // The count comes from the marks, so it covers only real elements: for key 30 above it is 7,
    // while search_sequential prints 8, the position past the end.
    int compared = 0;
    int found = -1;
    for (int i = 0; i < n; i++) {
        if (mark_of(&a[i]) == Mark::found) found = i;
        if (mark_of(&a[i]) != Mark::none) compared++;
    }
    if (found >= 0) {
        format_caption(picture, "%s: key %d, %d번 비교해 a[%d]에서 찾았습니다", search, key, compared, found);
    } else if (compared == 0) {
        format_caption(picture, "%s: key %d, 배열 값의 범위 밖이라 비교 없이 실패입니다", search, key);
    } else {
        format_caption(picture, "%s: key %d, %d번 비교했지만 없습니다", search, key, compared);
    }
}

void draw_scanned_array(Picture* picture, const int* a, int n, int key) {
    char note[64];
    std::snprintf(note, sizeof note, "key = %d", key);
    caption_scan(picture, "순차 검색", a, n, key);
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
    // Both bounds outlive the call, so search_count must be 0 before a new search starts;
    // otherwise its calls are drawn in the range of the previous one.
    static int last = -1;
    if (search_count == 1) {
        first = begin;
        last = end;
    }
    // A call whose range holds one element (begin == end) compares that one: it is its middle.
    const int compared = middle >= 0 ? middle : begin;
    mark_element(&a[compared], a[compared] == key ? Mark::found : Mark::compared);
    const bool left = key < a[compared];
    // Equality is tested first because `left` is also false for a match. The remaining cases
    // follow the branches of search_binary: in {1, 2} with key 0, the middle is a[0] and nothing
    // lies left of it, so the outcome is failure.
    const char* outcome = a[compared] == key         ? "찾았습니다"
                          : left && compared > begin ? "key가 더 작아 왼쪽을 찾습니다"
                          : !left && middle >= 0 && compared < end ? "key가 더 커서 오른쪽을 찾습니다"
                                                                   : "더 찾을 곳이 없어 실패입니다";
    char note[64];
    format_caption(picture, "이진 검색 %d번째 호출: a[%d] = %d 비교 → %s", search_count, compared,
                   a[compared], outcome);
    std::snprintf(note, sizeof note, "key = %d", key);
    lay_out_top_down(picture);
    name_mark(picture, Mark::unused, "검색 범위 밖");
    draw_note(picture, note);
    draw_index(picture, "begin", begin, &a[begin]);
    draw_index(picture, "middle", compared, &a[compared]);
    draw_index(picture, "end", end, &a[end]);
    begin_cells(picture, "a", first, Cells::row);
    // With key 11 in the seven-element array, the third call has begin = end = 4, so a[0] to a[3],
    // a[5] and a[6] are passed as unused.
    for (int i = first; i <= last; i++)
        draw_int_cell(picture, &a[i], i < begin || i > end ? Mark::unused : Mark::none);
    end_cells(picture);
}

}  // namespace jaryo::array_search

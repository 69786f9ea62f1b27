// The pictures of the array being sorted (see sort_trace_draw.h).
#include "sorting/sort_trace_draw.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace jaryo::sort_trace {

using namespace jaryo::dot;

namespace {

constexpr int kMarkWords = 16;  // more than there are marks

// What the hooks noted for the next picture of the array.
struct NextPicture {
    char caption[256];
    const char* words[kMarkWords];  // by mark; null: the sorts' usual word
    bool sorted;                    // the sort is done: every element in its final place
};

NextPicture next{};

}  // namespace

void before_sorting() {
    note_sort_caption("정렬하기 전의 배열");
}

void note_sort_done() {
    next.sorted = true;
    next.words[static_cast<int>(Mark::settled)] = nullptr;  // the sorts' usual word: 제자리
    append_text(next.caption, sizeof next.caption, next.caption[0] != '\0' ? ", 정렬 완료" : "정렬 완료");
}

void mark_in_place(const int* a, int first, int last) {
    for (int i = first; i <= last; i++) mark_element(&a[i], Mark::settled);
}

void mark_sorted_part(const int* a, int first, int last) {
    mark_in_place(a, first, last);
    note_mark_word(Mark::settled, "정렬된 부분");
}

void mark_outside(const int* a, int n, int first, int last) {
    for (int i = 0; i < n; i++) {
        if (i < first || i > last) mark_element(&a[i], Mark::unused);
    }
}

void note_mark_word(Mark mark, const char* word) {
    next.words[static_cast<int>(mark)] = word;
}

void note_sort_caption(const char* format, ...) {
    std::va_list values;
    va_start(values, format);
    std::vsnprintf(next.caption, sizeof next.caption, format, values);
    va_end(values);
}

void write_caption(Picture* picture, const char* format, ...) {
    char caption[256];
    std::va_list values;
    va_start(values, format);
    std::vsnprintf(caption, sizeof caption, format, values);
    va_end(values);
    set_caption(picture, caption);
}

void append_text(char* text, std::size_t room, const char* format, ...) {
    const std::size_t used = std::strlen(text);
    if (used + 1 >= room) return;
    std::va_list values;
    va_start(values, format);
    std::vsnprintf(text + used, room - used, format, values);
    va_end(values);
}

void append_values(char* text, std::size_t room, const int* a, int first, int last, int step) {
    for (int i = first; i <= last; i += step) append_text(text, room, i == first ? "{%d" : ", %d", a[i]);
    append_text(text, room, "}");
}

void draw_array_cells(Picture* picture, const int* a, int n) {
    begin_cells(picture, "a", 0, Cells::row);
    for (int i = 0; i < n; i++) draw_int_cell(picture, &a[i], Mark::none);
    end_cells(picture);
}

void draw_elements(Picture* picture, const int* a, int n) {
    set_caption(picture, next.caption[0] != '\0' ? next.caption : "정렬 중인 배열");
    name_mark(picture, Mark::settled, "제자리");
    name_mark(picture, Mark::compared, "비교·이동");
    for (int m = 0; m < kMarkWords; m++) {
        if (next.words[m] != nullptr) name_mark(picture, static_cast<Mark>(m), next.words[m]);
    }
    if (next.sorted) {  // the last step's own marks stay; every other element is in its place
        for (int i = 0; i < n; i++) {
            if (mark_of(&a[i]) == Mark::none || mark_of(&a[i]) == Mark::unused)
                mark_element(&a[i], Mark::settled);
        }
    }
    draw_array_cells(picture, a, n);
    next = NextPicture{};
}

}  // namespace jaryo::sort_trace

// The pictures of string_pointers (see string_pointers_draw.h).
#include "foundations/string_pointers_draw.h"

#include <cstdio>

using namespace jaryo::dot;

namespace {

constexpr int kBytes = 20;  // the size of both arrays

// string1 with ptr1 and tail_ptr pointing into it and, when given, string2 below it.
void draw_strings(Picture* picture, const char* caption, const char* string1, const char* string2,
                  char* const* ptr1, char* const* tail_ptr) {
    set_caption(picture, caption);
    lay_out_top_down(picture);
    keep_rows_in_order(picture);
    name_mark(picture, Mark::found, "출력한 부분");
    name_mark(picture, Mark::added, "바꾼 문자");
    draw_pointer_box(picture, "ptr1", ptr1, *ptr1, false);
    draw_pointer_box(picture, "tail_ptr", tail_ptr, *tail_ptr, false);
    draw_char_cells(picture, "string1", string1, kBytes, -1);
    if (string2 != nullptr) draw_char_cells(picture, "string2", string2, kBytes, -1);
}

}  // namespace

void shown_from_tail(const char* string1, char* const* ptr1, char* const* tail_ptr) {
    const char* tail = *tail_ptr;
    for (const char* c = tail; *c != '\0' && c < string1 + kBytes; c++) mark_element(c, Mark::found);
    char caption[128];
    std::snprintf(caption, sizeof caption,
                  "ptr1 + %d, tail_ptr: 같은 곳을 가리켜 NUL 앞까지 같은 글자를 출력",
                  static_cast<int>(tail - *ptr1));
    take_picture(draw_strings, static_cast<const char*>(caption), string1, static_cast<const char*>(nullptr),
                 ptr1, tail_ptr);
}

void copied(const char* string1, const char* string2, char* const* ptr1, char* const* tail_ptr) {
    take_picture(draw_strings, "string1의 20바이트를 NUL까지 모두 string2에 복사", string1, string2, ptr1,
                 tail_ptr);
}

void changed_through_ptr1(const char* string1, const char* string2, char* const* ptr1,
                          char* const* tail_ptr) {
    int changed = 0;
    for (int i = 0; i < kBytes; i++) {
        if (string1[i] != string2[i]) {
            mark_element(&string1[i], Mark::added);
            changed++;
        }
    }
    char caption[128];
    std::snprintf(caption, sizeof caption, "ptr1로 string1의 %d바이트를 바꿈 (string2는 그대로)", changed);
    take_picture(draw_strings, static_cast<const char*>(caption), string1, string2, ptr1, tail_ptr);
}

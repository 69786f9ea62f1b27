// The pictures of string_pointers (see string_pointers_draw.h).
#include "foundations/string_pointers_draw.h"

using namespace jaryo::dot;

// Draws string1 as its 20 bytes with ptr1 and tail_ptr pointing into it and, once copied,
// string2 below it; `from` and `to` mark the bytes the trace has just shown or changed (none
// when `to` is below `from`), as `mark` says.
void draw_strings(Picture* picture, const char* string1, const char* string2, char* const* ptr1,
                  char* const* tail_ptr, int from, int to, Mark mark) {
    set_caption(picture, "문자 배열과 문자 포인터");
    lay_out_top_down(picture);
    keep_rows_in_order(picture);
    name_mark(picture, Mark::found, "출력한 부분");
    name_mark(picture, Mark::added, "바꾼 문자");
    draw_pointer_box(picture, "ptr1", ptr1, *ptr1, false);
    draw_pointer_box(picture, "tail_ptr", tail_ptr, *tail_ptr, false);
    for (int i = from; i <= to; i++) mark_element(&string1[i], mark);
    draw_char_cells(picture, "string1", string1, 20, -1);
    if (string2 != nullptr) draw_char_cells(picture, "string2", string2, 20, -1);
}

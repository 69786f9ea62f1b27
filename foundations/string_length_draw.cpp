// The pictures of string_length (see string_length_draw.h).
#include "foundations/string_length_draw.h"

using namespace jaryo::dot;

// Draws the bytes of str up to its NUL, the `count` bytes counted and the NUL that ended the
// count.
void draw_line(Picture* picture, const char* str, int count) {
    set_caption(picture, "문자 배열 str에 읽은 줄");
    name_mark(picture, Mark::settled, "센 바이트");
    name_mark(picture, Mark::compared, "멈춘 자리: NUL");
    draw_char_cells(picture, "str", str, count + 1, count);
}

void counted(const char* str, int count) {
    take_picture(draw_line, str, count);
}

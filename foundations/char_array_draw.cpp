// The pictures of char_array (see char_array_draw.h).
#include "foundations/char_array_draw.h"

using namespace jaryo::dot;

// Draws the 20 bytes of str as a row of cells: the characters printed, and the NUL at `end`
// where printing stopped.
void draw_str(Picture* picture, const char* str, int end) {
    set_caption(picture, "문자 배열 str");
    name_mark(picture, Mark::settled, "출력한 문자");
    name_mark(picture, Mark::compared, "멈춘 자리: NUL");
    draw_char_cells(picture, "str", str, 20, end);
}

// char_array: a string kept in a char array, printed one character at a time up to the NUL
// that ends it.
//
// Run it with ./run char_array. Its trace:
//
//   문자 배열 str[] : Data Structure!
#include <cstdio>

#include "pictures/picture.h"

#ifdef JARYO_DRAWING
using namespace jaryo::dot;

// Draws the 20 bytes of str as a row of cells: the characters printed, and the NUL at `end`
// where printing stopped.
void draw_str(Picture* picture, const char* str, int end) {
    set_caption(picture, "문자 배열 str");
    name_mark(picture, Mark::settled, "출력한 문자");
    name_mark(picture, Mark::compared, "멈춘 자리: NUL");
    draw_char_cells(picture, "str", str, 20, end);
}
#endif

int main() {
    char str[20] = "Data Structure!";  // 15 characters; the other 5 bytes are NUL

    std::printf("\n문자 배열 str[] : ");
    for (int i = 0; str[i] != '\0'; i++) {
        std::printf("%c", str[i]);
    }
    JARYO_PICTURE(take_picture(draw_str, str, 15));

    std::getchar();
    return 0;
}

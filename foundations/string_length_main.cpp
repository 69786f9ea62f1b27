// string_length: a line read from the keyboard, echoed between quotation marks one byte at a
// time, and its length in bytes (a Hangul syllable counts 2).
//
// Run it with ./run string_length. Typing Hello shows:
//
//   문자열을 입력하세요 : Hello
//
//   입력된 문자열은
//    "Hello"
//   입니다.
//
//   입력된 문자열의 길이 = 5
#include <cstdio>

#include "common/read_line.h"
#include "pictures/picture.h"

using jaryo::read_line;

#ifdef JARYO_DRAWING
using namespace jaryo::dot;

// Draws the bytes of str up to its NUL, the `count` bytes counted and the NUL that ended the
// count.
void draw_line(Picture* picture, const char* str, int count) {
    set_caption(picture, "문자 배열 str에 읽은 줄");
    name_mark(picture, Mark::settled, "센 바이트");
    name_mark(picture, Mark::compared, "멈춘 자리: NUL");
    draw_char_cells(picture, "str", str, count + 1, count);
}
#endif

int main() {
    char str[50];
    int count = 0;

    std::printf("\n문자열을 입력하세요 : ");
    read_line(str);  // at most 49 bytes are kept; end of input leaves the string empty

    std::printf("\n입력된 문자열은 \n \"");
    for (int i = 0; str[i] != '\0'; i++) {
        std::printf("%c", str[i]);
        count++;
    }
    std::printf("\" \n입니다.");
    std::printf("\n\n입력된 문자열의 길이 = %d \n", count);
    JARYO_PICTURE(take_picture(draw_line, str, count));

    std::getchar();  // the line end was read with the line, so this waits for a new key
    return 0;
}

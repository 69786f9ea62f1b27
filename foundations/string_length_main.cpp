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
#ifdef JARYO_DRAWING
#include "foundations/string_length_draw.h"
#endif

using jaryo::read_line;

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
    JARYO_PICTURE(counted(str, count));

    std::getchar();  // the line end was read with the line, so this waits for a new key
    return 0;
}

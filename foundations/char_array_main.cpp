// char_array: a string kept in a char array, printed one character at a time up to the NUL
// that ends it.
//
// Run it with ./run char_array. Its trace:
//
//   문자 배열 str[] : Data Structure!
#include <cstdio>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "foundations/char_array_draw.h"
#endif

int main() {
    char str[20] = "Data Structure!";  // 15 characters; the other 5 bytes are NUL

    std::printf("\n문자 배열 str[] : ");
    for (int i = 0; str[i] != '\0'; i++) {
        std::printf("%c", str[i]);
    }
    JARYO_PICTURE(printed(str));

    std::getchar();
    return 0;
}

// string_pointers: a char array and a char pointer to its first byte: their addresses (the
// same number), the string through both, its tail from an offset, the string backwards, a
// copy of all its bytes into a second array, and five bytes overwritten through the pointer.
//
// Run it with ./run string_pointers. Its trace begins (the address differs from run to run;
// a tab stands before ptr1):
//
//    string1의 주소 = 140723019462208     ptr1 = 140723019462208
//    string1 = Dreams come true!
//    ptr1 = Dreams come true!
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "foundations/string_pointers_draw.h"
#endif

int main() {
    char string1[20] = "Dreams come true!";  // 17 characters; the other 3 bytes are NUL
    char string2[20];
    char* ptr1 = string1;          // the array's name stands for the address of its first byte
    char* tail_ptr = string1 + 7;  // 7 bytes further on: the "c" of "come"

    // An address is printed as the whole unsigned number the pointer converts to.
    std::printf("\n string1의 주소 = %" PRIuPTR " \t ptr1 = %" PRIuPTR,
                reinterpret_cast<std::uintptr_t>(string1), reinterpret_cast<std::uintptr_t>(ptr1));
    std::printf("\n string1 = %s \n ptr1 = %s", string1, ptr1);
    std::printf("\n\n %s", ptr1 + 7);
    std::printf("\n %s \n\n ", tail_ptr);
    JARYO_PICTURE(shown_from_tail(string1, &ptr1, &tail_ptr));

    for (int i = 16; i >= 0; i--) {
        std::putchar(*(ptr1 + i));  // the 17 characters from the last to the first
    }

    for (int i = 0; i < 20; i++) {
        string2[i] = *(ptr1 + i);  // all 20 bytes, the NUL bytes included
    }
    std::printf("\n\n string1 = %s", string1);
    std::printf("\n string2 = %s", string2);
    JARYO_PICTURE(copied(string1, string2, &ptr1, &tail_ptr));

    // Only the first five bytes change: the "s" of "Dreams" stays.
    *ptr1 = 'P';
    *(ptr1 + 1) = 'e';
    *(ptr1 + 2) = 'a';
    *(ptr1 + 3) = 'c';
    *(ptr1 + 4) = 'e';
    std::printf("\n\n string1 = %s\n", string1);
    JARYO_PICTURE(changed_through_ptr1(string1, string2, &ptr1, &tail_ptr));

    std::getchar();
    return 0;
}

// string_pointer_array: an array of four string pointers printed, one of its pointers turned
// to another string, and the array printed again; no string is copied or changed.
//
// Run it with ./run string_pointer_array. Its trace:
//
//    Korea
//    Seoul
//    Mapo
//    386번지 4 / 7
//
//
//    Korea
//    Seoul
//    Jongno
//    386번지 4 / 7
#include <cstdio>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "foundations/string_pointer_array_draw.h"
#endif

int main() {
    const char* ptrArray[4] = {"Korea", "Seoul", "Mapo", "386번지 4 / 7"};

    for (int i = 0; i < 4; i++) std::printf("\n %s", ptrArray[i]);
    JARYO_PICTURE(printed(ptrArray));

    ptrArray[2] = "Jongno";  // only the pointer changes: "Mapo" itself stays where it was
    std::printf("\n\n");

    for (int i = 0; i < 4; i++) std::printf("\n %s", ptrArray[i]);
    JARYO_PICTURE(printed(ptrArray));

    std::getchar();
    return 0;
}

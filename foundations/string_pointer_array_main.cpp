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
using namespace jaryo::dot;

// Draws ptrArray as four cells pointing at their strings, each string a cell of its own; the
// element `changed` (or none, -1) has just been given a new string.
void draw_pointers(Picture* picture, const char* const* ptrArray, int changed) {
    set_caption(picture, "문자열 포인터 배열");
    name_mark(picture, Mark::added, "바뀐 포인터");
    begin_cells(picture, "ptrArray", 0, Cells::column);
    for (int i = 0; i < 4; i++) {
        draw_pointer_cell(picture, &ptrArray[i], ptrArray[i], i == changed ? Mark::added : Mark::none);
    }
    end_cells(picture);
    for (int i = 0; i < 4; i++) {
        begin_cells(picture, "", 0, Cells::row);
        hide_cell_indexes(picture);
        draw_cell(picture, ptrArray[i], ptrArray[i], Mark::none);
        end_cells(picture);
    }
}
#endif

int main() {
    const char* ptrArray[4] = {"Korea", "Seoul", "Mapo", "386번지 4 / 7"};

    for (int i = 0; i < 4; i++) std::printf("\n %s", ptrArray[i]);
    JARYO_PICTURE(take_picture(draw_pointers, ptrArray, -1));

    ptrArray[2] = "Jongno";  // only the pointer changes: "Mapo" itself stays where it was
    std::printf("\n\n");

    for (int i = 0; i < 4; i++) std::printf("\n %s", ptrArray[i]);
    JARYO_PICTURE(take_picture(draw_pointers, ptrArray, 2));

    std::getchar();
    return 0;
}

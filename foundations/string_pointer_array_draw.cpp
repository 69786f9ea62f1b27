// The pictures of string_pointer_array (see string_pointer_array_draw.h).
#include "foundations/string_pointer_array_draw.h"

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

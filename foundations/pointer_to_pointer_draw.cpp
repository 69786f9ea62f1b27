// The pictures of pointer_to_pointer (see pointer_to_pointer_draw.h).
#include "foundations/pointer_to_pointer_draw.h"

using namespace jaryo::dot;

// Draws the two strings as rows of characters, ptrArray as two cells with their addresses
// pointing at the strings, and ptrptr with its address pointing at ptrArray[0]; `focus` (an
// element of ptrArray, or ptrptr) is the one the trace has just shown.
void draw_memory(Picture* picture, const char* const* ptrArray, const char** const* ptrptr,
                 const void* focus) {
    set_caption(picture, "포인터 배열과 이중 포인터");
    lay_out_top_down(picture);
    name_mark(picture, Mark::found, "지금 출력한 것");
    mark_element(focus, Mark::found);
    draw_pointer_box(picture, "ptrptr", ptrptr, *ptrptr, true);
    begin_cells(picture, "ptrArray", 0, Cells::row);
    show_cell_addresses(picture);
    for (int i = 0; i < 2; i++) draw_pointer_cell(picture, &ptrArray[i], ptrArray[i], Mark::none);
    end_cells(picture);
    for (int i = 0; i < 2; i++) draw_char_cells(picture, "", ptrArray[i], 6, -1);
}

void printed(const char* const* ptrArray, const char** const* ptrptr, const void* focus) {
    take_picture(draw_memory, ptrArray, ptrptr, focus);
}

// The pictures of pointer_to_pointer (see pointer_to_pointer_draw.h).
#include "foundations/pointer_to_pointer_draw.h"

using namespace jaryo::dot;

// Draws the two strings as rows of characters, ptrArray's two elements with their addresses
// pointing at the strings, and ptrptr with its address pointing at ptrArray[0]; `focus` (an
// element of ptrArray, or ptrptr) is the one the trace has just shown.
void draw_memory(Picture* picture, const char* const* ptrArray, const char** const* ptrptr,
                 const void* focus) {
    set_caption(picture, "포인터 배열과 이중 포인터");
    lay_out_top_down(picture);
    name_mark(picture, Mark::found, "지금 출력한 것");
    mark_element(focus, Mark::found);
    draw_pointer_box(picture, "ptrptr", ptrptr, *ptrptr, true);
    // ptrArray's two elements as two boxes side by side, each with its own address under it, so
    // that the addresses stand apart and the arrows leave clear of them.
    begin_same_rank(picture);
    draw_pointer_box(picture, "ptrArray[0]", &ptrArray[0], ptrArray[0], true);
    draw_pointer_box(picture, "ptrArray[1]", &ptrArray[1], ptrArray[1], true);
    end_same_rank(picture);
    keep_left_of(picture, &ptrArray[0], &ptrArray[1]);
    for (int i = 0; i < 2; i++) draw_char_cells(picture, "", ptrArray[i], 6, -1);
}

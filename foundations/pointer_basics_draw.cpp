// The pictures of pointer_basics (see pointer_basics_draw.h).
#include "foundations/pointer_basics_draw.h"

using namespace jaryo::dot;

// Draws i and j as boxes with their values and addresses and, once it holds an address, ptr
// with its own address and its arrow to the int it points at.
void draw_memory(Picture* picture, const int* i, const int* j, int* const* ptr) {
    set_caption(picture, "변수 i, j와 포인터 ptr");
    lay_out_top_down(picture);
    // i and j first, so that they keep their order whichever one ptr points at.
    begin_same_rank(picture);
    draw_variable_box(picture, "i", i, element_text(*i).text, true);
    draw_variable_box(picture, "j", j, element_text(*j).text, true);
    end_same_rank(picture);
    if (ptr != nullptr) draw_pointer_box(picture, "ptr", ptr, *ptr, true);
}

void printed(const int* i, const int* j, int* const* ptr) {
    take_picture(draw_memory, i, j, ptr);
}

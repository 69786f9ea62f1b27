// The pictures of the array stack (see array_stack_draw.h).
#include "stacks/array_stack_draw.h"

#include "stacks/array_stack.h"

namespace jaryo::array_stack {

using namespace jaryo::dot;

void draw_stack(Picture* picture) {
    default_caption(picture, "순차 스택");
    name_mark(picture, Mark::found, "peek으로 본 원소");  // found only by a peek
    // The extra cell above top keeps a popped element in view: popping stack[6] leaves top at 5,
    // so shown is 7 and cells 0 to 6 are drawn. A full stack gives 101, which the loop's
    // STACK_SIZE bound cuts to 100.
    const int shown = top + 2 > 5 ? top + 2 : 5;
    begin_cells(picture, "stack", 0, Cells::column);
    for (int i = 0; i < shown && i < STACK_SIZE; i++) {
        draw_int_cell(picture, &stack[i], i <= top ? Mark::none : Mark::unused);
    }
    end_cells(picture);
    // An empty stack passes null, since stack[-1] does not exist.
    draw_index(picture, "top", top, top >= 0 ? &stack[top] : nullptr);
}

void pushed(int at) {
    mark_element(&stack[at], Mark::added);
    note_caption("push %d", stack[at]);
}

void popped(int at) {
    mark_element(&stack[at], Mark::removed);
    note_caption("pop → %d", stack[at]);
}

void peeked(int at) {
    note_peek(&stack[at], "top", element_text(stack[at]).text);
}

void stack_shown() {
    take_picture(draw_stack);
}

}  // namespace jaryo::array_stack

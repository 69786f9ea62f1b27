// The pictures of the array stack (stacks/array_stack.h), for the drawing build only.
// array_stack.h includes this header itself, before the hook of print_stack that names it.
#pragma once

#include "pictures/dot.h"

namespace jaryo::array_stack {

// Draws the stack as a column of cells from stack[0] at the bottom, with top pointing at the
// top element: the cells above it are not in use (the values popped from them stay behind,
// greyed), the one just pushed, read by peek or popped is marked. Of the STACK_SIZE cells
// the picture shows the lowest five, or more when top is higher.
void draw_stack(dot::Picture* picture);

// The events the hooks of array_stack.h name: an element just pushed into stack[at], the
// element at stack[at] about to be popped, the one a peek reads there, and the stack shown,
// as its print does.
void pushed(int at);
void popped(int at);
void peeked(int at);
void stack_shown();

}  // namespace jaryo::array_stack

// The pictures of bracket matching (stacks/brackets.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "stacks/brackets.h"

namespace jaryo::brackets {

// Draws the expression as a row of characters, those before `read` read and the one at `read`
// being read, and below it the stack of the opening brackets still open, from its top.
void draw_reading(dot::Picture* picture, const char* expression, int read);

// The event the hooks of brackets.cpp name: the bracket at expression[read] has been pushed or
// matched by a pop.
void bracket_read(const char* expression, int read);

}  // namespace jaryo::brackets

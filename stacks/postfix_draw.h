// The pictures of postfix evaluation (stacks/postfix.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "stacks/postfix.h"

namespace jaryo::postfix {

// Draws the expression as a row of characters, those before `read` read and the one at `read`
// just read, and below it the stack of the values not yet used, from its top.
void draw_reading(dot::Picture* picture, const char* expression, int read);

// The events the hooks of postfix.cpp name: an operator has taken `left` and `right` off the
// stack and pushed what it made of them (the caption of the next picture writes the operation
// out, as "3 * 5 = 15"); the symbol at expression[read] has been dealt with.
void calculated(int left, char op, int right);
void symbol_read(const char* expression, int read);

}  // namespace jaryo::postfix

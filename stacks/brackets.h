// Bracket matching with the linked stack: are the (), [] and {} of an expression paired and
// properly nested?
#pragma once

#include "pictures/picture.h"

namespace jaryo::brackets {

// Returns 1 when every closing bracket of `expression` closes the most recent bracket still
// open, of the same kind, and none is left open; else 0. Every other character is skipped.
// Prints nothing. Brackets left on the stack by an early answer are never freed; the next
// call starts from an empty stack all the same.
int check_brackets(const char* expression);

#ifdef JARYO_DRAWING
// Draws the expression as a row of characters, those before `read` read and the one at `read`
// being read, and below it the stack of the opening brackets still open, from its top.
void draw_reading(dot::Picture* picture, const char* expression, int read);
#endif

}  // namespace jaryo::brackets

// The pictures of string_pointers (foundations/string_pointers_main.cpp), for the drawing build only.
#pragma once

#include "pictures/dot.h"

// Draws string1 as its 20 bytes with ptr1 and tail_ptr pointing into it and, once copied,
// string2 below it; `from` and `to` mark the bytes the trace has just shown or changed (none
// when `to` is below `from`), as `mark` says.
void draw_strings(jaryo::dot::Picture* picture, const char* string1, const char* string2, char* const* ptr1,
                  char* const* tail_ptr, int from, int to, jaryo::dot::Mark mark);

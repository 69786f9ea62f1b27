// The pictures of string_pointer_array (foundations/string_pointer_array_main.cpp), for the drawing build
// only.
#pragma once

#include "pictures/dot.h"

// Draws ptrArray as four cells pointing at their strings, each string a cell of its own; the
// element `changed` (or none, -1) has just been given a new string.
void draw_pointers(jaryo::dot::Picture* picture, const char* const* ptrArray, int changed);

// The pictures of pointer_to_pointer (foundations/pointer_to_pointer_main.cpp), for the drawing build only.
#pragma once

#include "pictures/dot.h"

// Draws the two strings as rows of characters, ptrArray as two cells with their addresses
// pointing at the strings, and ptrptr with its address pointing at ptrArray[0]; `focus` (an
// element of ptrArray, or ptrptr) is the one the trace has just shown.
void draw_memory(jaryo::dot::Picture* picture, const char* const* ptrArray, const char** const* ptrptr,
                 const void* focus);

// The event of pointer_to_pointer's main: `focus` (an element of ptrArray, or ptrptr) has
// just been printed at each level of indirection; takes the picture.
void printed(const char* const* ptrArray, const char** const* ptrptr, const void* focus);

// The pictures of string_pointer_array (foundations/string_pointer_array_main.cpp), for the drawing build
// only.
#pragma once

#include "pictures/dot.h"

// The event of string_pointer_array: the four strings of ptrArray have just been printed.
// Takes the picture of ptrArray as four cells pointing at their strings, each string a cell of
// its own, the elements given a new string since the print before marked.
void printed(const char* const* ptrArray);

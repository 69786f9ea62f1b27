// The pictures of string_length (foundations/string_length_main.cpp), for the drawing build only.
#pragma once

#include "pictures/dot.h"

// Draws the bytes of str up to its NUL, the `count` bytes counted and the NUL that ended the
// count.
void draw_line(jaryo::dot::Picture* picture, const char* str, int count);

// The event of string_length's main: the `count` bytes of str before its NUL have been
// counted and the length printed; takes the picture.
void counted(const char* str, int count);

// The pictures of string_length (foundations/string_length_main.cpp), for the drawing build only.
#pragma once

#include "pictures/dot.h"

// Draws the bytes of str up to its NUL, the `count` bytes counted and the NUL that ended the
// count.
void draw_line(jaryo::dot::Picture* picture, const char* str, int count);

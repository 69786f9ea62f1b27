// The pictures of char_array (foundations/char_array_main.cpp), for the drawing build only.
#pragma once

#include "pictures/dot.h"

// Draws the 20 bytes of str as a row of cells: the characters printed, and the NUL at `end`
// where printing stopped.
void draw_str(jaryo::dot::Picture* picture, const char* str, int end);

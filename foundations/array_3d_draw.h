// The pictures of array_3d (foundations/array_3d_main.cpp), for the drawing build only.
#pragma once

#include "pictures/dot.h"

// Draws the array as its two slices, each a frame of three rows of four cells; the first
// `filled` elements (in the order of the loops) hold their numbers, the last four of them just
// filled, and the others are not filled yet.
void draw_array(jaryo::dot::Picture* picture, const int* first, int filled);

// The pictures of array_3d (foundations/array_3d_main.cpp), for the drawing build only.
#pragma once

#include "pictures/dot.h"

// The event of array_3d: a row of four of the array from `first` has just been filled, and
// `value` is the number the next element will get (the elements are numbered from 1 in the
// order of the loops). Takes the picture of the array as its two slices, each a frame of three
// rows of four cells: the elements filled hold their numbers, the last four of them just
// filled, and the others are not filled yet.
void row_filled(const int* first, int value);

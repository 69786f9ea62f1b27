// The pictures of pointer_basics (foundations/pointer_basics_main.cpp), for the drawing build only.
#pragma once

#include "pictures/dot.h"

// Draws i and j as boxes with their values and addresses and, once it holds an address, ptr
// with its own address and its arrow to the int it points at.
void draw_memory(jaryo::dot::Picture* picture, const int* i, const int* j, int* const* ptr);

// The event of pointer_basics' main: i, j and ptr (null before it holds an address) have just
// been printed; takes their picture.
void printed(const int* i, const int* j, int* const* ptr);

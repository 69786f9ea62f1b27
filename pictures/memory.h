// Memory pictures: variables as boxes with their values and, where the trace prints them, their
// addresses (in decimal, as the programs print an address); pointers as arrows to what they
// point at.
// Part of the picture runtime; pictures/dot.h gathers its parts.
#pragma once

#include "pictures/picture_files.h"

namespace jaryo::dot {

// A variable: its name above a box holding `value`, its address below when `show_address`;
// known by `address`, so that a pointer to it lands on it.
void draw_variable_box(Picture* picture, const char* name, const void* address, const char* value,
                       bool show_address);

// A pointer variable: the same with an arrow from its box to `target`, or NULL in it.
void draw_pointer_box(Picture* picture, const char* name, const void* address, const void* target,
                      bool show_address);

}  // namespace jaryo::dot

// The pictures of the array being sorted (sorting/sort_trace.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "sorting/sort_trace.h"

namespace jaryo::sort_trace {

// Notes a[first] to a[last] as the part of the array already in its final order.
void mark_in_place(const int* a, int first, int last);

// Draws a[0] to a[n - 1] as a row of cells: the part already in place shaded, the elements the
// sort just compared or moved marked.
void draw_elements(dot::Picture* picture, const int* a, int n);

}  // namespace jaryo::sort_trace

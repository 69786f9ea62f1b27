// The pictures of merge sort (sorting/sort_merge.h), for the drawing build only: the two runs
// each merge starts from, and the merged run.
#pragma once

#include "pictures/dot.h"
#include "sorting/sort_trace_draw.h"

namespace jaryo::sort_merge {

// Draws a[0] to a[size - 1] before the runs a[begin] to a[middle] and a[middle + 1] to a[end]
// are merged: begin, middle and end pointing at their elements, the rest of the array faded.
void draw_runs(dot::Picture* picture, const int* a, int begin, int middle, int end);

// The merge has just written the merged run into a[begin] to a[end]: noted for the picture of
// the array printed next.
void note_merged(const int* a, int begin, int end);

}  // namespace jaryo::sort_merge

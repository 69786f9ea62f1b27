// The pictures of merge sort (sorting/sort_merge.h), for the drawing build only: the two runs
// each merge starts from, the merged run written into the buffer `sorted`, and the merged run
// back in the array.
#pragma once

#include "pictures/dot.h"
#include "sorting/sort_trace_draw.h"

namespace jaryo::sort_merge {

// Draws a[0] to a[size - 1] before the runs a[begin] to a[middle] and a[middle + 1] to a[end]
// are merged, each run in its colour: begin, middle and end pointing at their elements, the
// rest of the array faded, the buffer below it, its cells for the merge empty.
void draw_runs(dot::Picture* picture, const int* a, int begin, int middle, int end);

// The merge has written the two runs, merged, into sorted[begin] to sorted[end] and is about
// to copy them back: takes a picture of the array and the buffer, each element of the merged
// run in the colour of the run it came from.
void merged_into_buffer(const int* a, int begin, int middle, int end);

// The merge has just copied the merged run back into a[begin] to a[end]: noted for the
// picture of the array printed next.
void note_merged(const int* a, int begin, int end);

}  // namespace jaryo::sort_merge

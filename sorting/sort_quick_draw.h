// The pictures of quick sort (sorting/sort_quick.h), for the drawing build only: each partition
// from its start, the range it works on, its pivot and the scan positions L and R at every
// exchange, and every pivot already placed shaded as in its final place.
#pragma once

#include "pictures/dot.h"
#include "sorting/sort_trace_draw.h"

namespace jaryo::sort_quick {

// The partition of a[begin] to a[end] around the pivot a[p] starts, L and R at its ends: takes a
// picture of a[0] to a[size - 1], L and R pointing at their positions.
void partition_started(const int* a, int begin, int end, int L, int R, int p);

// The partition has just exchanged a[L] and a[R]: takes the same picture, the elements L and R
// have passed coloured as smaller than the pivot or not.
void exchanged(const int* a, int begin, int end, int L, int R, int p);

// The partition of a[begin] to a[end] has just put its pivot into a[placed], its final place:
// noted for the picture of the array printed next.
void note_pivot_placed(const int* a, int begin, int end, int placed);

}  // namespace jaryo::sort_quick

// The pictures of the heap (trees/heap.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/heap.h"

namespace jaryo::heap {

// Draws the heap twice: as the complete binary tree it is, each element with its index, and
// as its array with heap_size pointing at the last element; the element just inserted and the
// root just deleted are marked.
void draw_heap(dot::Picture* picture, const Heap* h);

}  // namespace jaryo::heap

// The pictures of the heap (trees/heap.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "trees/heap.h"

namespace jaryo::heap {

// Draws the heap twice: as the complete binary tree it is, each element with its index, and
// as its array with heap_size pointing at the last element. After an insertion the new
// element is marked added and the parents it moved down on its way up compared; after a
// deletion the root taken out shows as removed, the children moved up are marked compared and
// the last element, where it came to rest, added. The caption tells the path in words.
void draw_heap(dot::Picture* picture, const Heap* h);

// The event of an insertion's way up: the parent smaller than the new element has moved down
// into index `i`.
void moved_down(const Heap* h, int i);

// The event of a deletion's way down: the larger child has moved up into index `i`.
void moved_up(const Heap* h, int i);

// The event of print_heap, and of the program printing what a deletion took out: the heap as
// it stands now; takes its picture.
void printed(const Heap* h);

// The event of an insertion: the new element has come to rest at index `i`; takes the picture.
void inserted(const Heap* h, int i);

// The event of a deletion that took out `item` and let the last element come to rest at index
// `rest`: the next picture shows the removed root and the element's new place.
void deleted(const Heap* h, int item, int rest);

}  // namespace jaryo::heap

// A max heap of integers in an array: a complete binary tree with the root at index 1, the
// children of index i at 2i and 2i+1 and its parent at i/2.
#pragma once

namespace jaryo::heap {

// The heap's room: index 0 is never used, so at most MAX_ELEMENT - 1 (99) elements.
inline constexpr int MAX_ELEMENT = 100;

// The array and how much of it is in use; the last element is at index heap_size. No element
// is larger than its parent.
struct Heap {
    int heap[MAX_ELEMENT];
    int heap_size;
};

// Returns a new empty heap. The record comes from allocate_record and is never freed.
Heap* create_heap();

// Adds `item`, which climbs above every parent smaller than itself (an equal parent stops it).
// A heap of 99 elements prints "\n Heap is FULL!" and stays as it is.
void insert_heap(Heap* h, int item);

// Removes the root, the largest element, lets the last element sink into its place and returns
// the removed element. An empty heap prints "\n Heap is Empty!", stays empty and gives 0.
int delete_heap(Heap* h);

// Prints "Heap : " and then the elements in array order, each as "[%d] ", with no line break.
void print_heap(const Heap* h);

}  // namespace jaryo::heap

// A max heap of integers in an array (see heap.h).
#include "trees/heap.h"

#include <cstdio>

#include "common/allocate.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "trees/heap_draw.h"
#endif

namespace jaryo::heap {

Heap* create_heap() {
    Heap* h = allocate_record<Heap>();
    h->heap_size = 0;
    return h;
}

void insert_heap(Heap* h, int item) {
    if (h->heap_size == MAX_ELEMENT - 1) {
        std::printf("\n Heap is FULL!");
        return;
    }
    h->heap_size++;
    int i = h->heap_size;
    while (i != 1 && item > h->heap[i / 2]) {
        h->heap[i] = h->heap[i / 2];  // the smaller parent moves down into the gap
        JARYO_PICTURE(moved_down(h, i));
        i /= 2;
    }
    h->heap[i] = item;
    JARYO_PICTURE(inserted(h, i));
}

int delete_heap(Heap* h) {
    if (h->heap_size == 0) {
        std::printf("\n Heap is Empty!");
        return 0;
    }
    int item = h->heap[1];
    int last = h->heap[h->heap_size];  // the last element sinks from the root's place
    h->heap_size--;
    int parent = 1;
    int child = 2;
    while (child <= h->heap_size) {
        // The larger child is the one to compare; on a tie the left one.
        if (child < h->heap_size && h->heap[child] < h->heap[child + 1]) child++;
        if (last >= h->heap[child]) break;
        h->heap[parent] = h->heap[child];  // the larger child moves up into the gap
        JARYO_PICTURE(moved_up(h, parent));
        parent = child;
        child *= 2;
    }
    h->heap[parent] = last;
    JARYO_PICTURE(deleted(h, item, parent));
    return item;
}

void print_heap(const Heap* h) {
    std::printf("Heap : ");
    for (int i = 1; i <= h->heap_size; i++) std::printf("[%d] ", h->heap[i]);
    JARYO_PICTURE(printed(h));
}

}  // namespace jaryo::heap

// A max heap of integers in an array (see heap.h).
#include "trees/heap.h"

#include <cstdio>

#include "common/allocate.h"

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
        JARYO_PICTURE(mark_element(&h->heap[i], mark_of(&h->heap[i / 2])));  // and its mark with it
        i /= 2;
    }
    h->heap[i] = item;
    JARYO_PICTURE(mark_element(&h->heap[i], Mark::added));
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
        parent = child;
        child *= 2;
    }
    h->heap[parent] = last;
    JARYO_PICTURE(char root[16]; std::snprintf(root, sizeof root, "%d", item);
                  mark_removed_element(&h->heap[h->heap_size + 1], root));
    return item;
}

void print_heap(const Heap* h) {
    std::printf("Heap : ");
    for (int i = 1; i <= h->heap_size; i++) std::printf("[%d] ", h->heap[i]);
    JARYO_PICTURE(take_picture(draw_heap, h));
}

#ifdef JARYO_DRAWING
using namespace jaryo::dot;

void draw_heap(Picture* picture, const Heap* h) {
    set_caption(picture, "최대 히프: 트리와 배열");
    lay_out_top_down(picture);
    for (int i = 1; i <= h->heap_size; i++) {  // the children of i at 2i and 2i + 1
        char text[16];
        std::snprintf(text, sizeof text, "%d", h->heap[i]);
        const int* left = 2 * i <= h->heap_size ? &h->heap[2 * i] : nullptr;
        const int* right = 2 * i + 1 <= h->heap_size ? &h->heap[2 * i + 1] : nullptr;
        draw_tree_cell(picture, &h->heap[i], text, i, left, right);
    }
    begin_cells(picture, "heap", 0, Cells::row);
    draw_cell(picture, &h->heap[0], "", Mark::unused);  // index 0 is never used
    for (int i = 1; i <= h->heap_size; i++) draw_int_cell(picture, &h->heap[i], Mark::none);
    end_cells(picture);
    draw_index(picture, "heap_size", h->heap_size, h->heap_size > 0 ? &h->heap[h->heap_size] : nullptr);
}
#endif

}  // namespace jaryo::heap

// The pictures of the heap (see heap_draw.h).
#include "trees/heap_draw.h"

#include <cstdio>

namespace jaryo::heap {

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

}  // namespace jaryo::heap

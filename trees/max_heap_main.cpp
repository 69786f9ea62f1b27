// max_heap: five keys inserted into a max heap kept in an array, the array printed, then the
// root deleted again and again; the keys come out largest first.
//
// Run it with ./run max_heap. Its trace:
//   Heap : [96] [45] [19] [10] [11]
//    delete : [96]
//    delete : [45]
//    delete : [19]
//    delete : [11]
//    delete : [10]
#include <cstdio>

#include "pictures/picture.h"
#include "trees/heap.h"
#ifdef JARYO_DRAWING
#include "trees/heap_draw.h"
#endif

using namespace jaryo::heap;

int main() {
    Heap* heap = create_heap();
    insert_heap(heap, 10);
    insert_heap(heap, 45);
    insert_heap(heap, 19);
    insert_heap(heap, 11);
    insert_heap(heap, 96);

    print_heap(heap);

    int n = heap->heap_size;  // read once: each deletion makes the heap smaller
    for (int i = 1; i <= n; i++) {
        std::printf("\n delete : [%d] ", delete_heap(heap));
        JARYO_PICTURE(printed(heap));
    }

    std::getchar();
    return 0;
}

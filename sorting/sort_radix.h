// Least-significant-digit radix sort of int keys from 0 to 99, in ascending order and in
// place, through ten linked queues, one per decimal digit.
#pragma once

#include "pictures/picture.h"
#include "queues/linked_queue.h"

namespace jaryo::sort_radix {

// Sorts the n keys of a in two passes, by the units digit and then by the tens digit,
// distributing the keys into the ten digit queues and collecting them back in order, so that
// keys of one bucket keep their order. Prints "\n\n %d 단계 : " and the keys with " %d" each
// after every pass. A key of three digits or more is placed by its last two digits only:
// 100 and 5 stay in the order 100, 5. An array holding a negative key is left as it is, and
// one line says why. The ten queue headers live until the program ends.
void sort_radix(int* a, int n);

#ifdef JARYO_DRAWING
// Draws the array and the ten buckets Q[0] to Q[9] of the digit `factor` picks (1: units,
// 10: tens), each a queue from its front, the numbers just put in marked.
void draw_buckets(dot::Picture* picture, const int* a, int n, linked_queue::LinkedQueue<int>** Q, int factor);
#endif

}  // namespace jaryo::sort_radix

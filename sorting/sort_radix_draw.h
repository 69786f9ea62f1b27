// The pictures of radix sort (sorting/sort_radix.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "queues/linked_queue.h"
#include "sorting/sort_radix.h"

namespace jaryo::sort_radix {

// Draws the array and the ten buckets Q[0] to Q[9] of the digit `factor` picks (1: units,
// 10: tens), each a queue from its front, the numbers just put in marked.
void draw_buckets(dot::Picture* picture, const int* a, int n, linked_queue::LinkedQueue<int>** Q, int factor);

}  // namespace jaryo::sort_radix

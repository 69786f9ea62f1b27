// The pictures of radix sort (sorting/sort_radix.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "queues/linked_queue.h"
#include "sorting/sort_radix.h"

namespace jaryo::sort_radix {

// Draws the array and the ten buckets Q[0] to Q[9] of the digit `factor` picks (1: units,
// 10: tens), Q[0] on top, each a queue from its front, the numbers just put in marked; and
// remembers what each bucket holds, for draw_collected.
void draw_buckets(dot::Picture* picture, const int* a, int n, linked_queue::LinkedQueue<int>** Q, int factor);

// Draws the array just filled again from the buckets, and the buckets, each with the numbers
// taken out of it in a row of its own, in the order they left.
void draw_collected(dot::Picture* picture, const int* a, int n, int factor);

}  // namespace jaryo::sort_radix

// The pictures of the circular queue (queues/circular_queue.h), for the drawing build only.
// circular_queue.h includes this header itself, before the hooks that name its functions.
#pragma once

#include "pictures/dot.h"

namespace jaryo::circular_queue {

struct CircularQueue;

// The events the hooks of circular_queue.h name. A new queue: none of its slots has been
// written yet (its slots hold what its allocation left there; the pictures show such a slot
// empty and never read it). An element just put into the slot `slot`; the element of `slot`
// just taken out (front has moved onto it); the one a peek reads there (a picture of its own);
// and the queue shown, as its print does.
void queue_created(const CircularQueue* Q);
void enqueued(CircularQueue* Q, int slot);
void dequeued(CircularQueue* Q, int slot);
void peeked(CircularQueue* Q, int slot);
void queue_shown(CircularQueue* Q);

// Draws the queue as the ring of its QUEUE_SIZE slots, each followed by the next and the last
// by the first, with front and rear pointing at their slots: the slots that hold no element
// are greyed (with the letters that left them, or empty when never written), and the one just
// filled, read by peek or emptied is marked.
void draw_queue(dot::Picture* picture, CircularQueue* Q);

}  // namespace jaryo::circular_queue

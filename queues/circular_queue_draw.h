// The pictures of the circular queue (queues/circular_queue.h), for the drawing build only.
// circular_queue.h includes this header itself, before the hooks that name its functions.
#pragma once

#include "pictures/dot.h"

namespace jaryo::circular_queue {

struct CircularQueue;

// Notes that Q is a new queue: none of its slots has been written yet. (Its slots hold what
// its allocation left there; the pictures show such a slot empty and never read it.)
void note_new_queue(const CircularQueue* Q);

// Notes that enqueue has just written the slot `slot` of Q.
void note_slot_written(const CircularQueue* Q, int slot);

// Draws the queue as the ring of its QUEUE_SIZE slots, each followed by the next and the last
// by the first, with front and rear pointing at their slots: the slots that hold no element
// are greyed (with the letters that left them, or empty when never written), and the one just
// filled, read by peek or emptied is marked.
void draw_queue(dot::Picture* picture, CircularQueue* Q);

}  // namespace jaryo::circular_queue

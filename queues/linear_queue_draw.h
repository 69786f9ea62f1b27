// The pictures of the linear queue (queues/linear_queue.h), for the drawing build only.
// linear_queue.h includes this header itself, before the hook of print_queue that names it.
#pragma once

#include "pictures/dot.h"

namespace jaryo::linear_queue {

struct ArrayQueue;

// Draws the queue as its row of QUEUE_SIZE slots with front and rear pointing into it: the
// slots up to front are used up (greyed, with the letters that left them), the slots after
// rear not yet used (empty: rear only moves forward, so no letter was ever put there), and the
// one just filled, read by peek or emptied is marked.
void draw_queue(dot::Picture* picture, ArrayQueue* Q);

// The events the hooks of linear_queue.h name: Q found full (rear at its last slot), an
// element just put into the slot `slot`, the element of `slot` about to be taken out, the one a
// peek reads there (a picture of its own), and the queue shown, as its print does.
void found_full(ArrayQueue* Q);
void enqueued(ArrayQueue* Q, int slot);
void dequeued(ArrayQueue* Q, int slot);
void peeked(ArrayQueue* Q, int slot);
void queue_shown(ArrayQueue* Q);

}  // namespace jaryo::linear_queue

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

}  // namespace jaryo::linear_queue

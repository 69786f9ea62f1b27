// The pictures of the deque (queues/deque.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "queues/deque.h"

namespace jaryo::deque {

// Draws the deque: front and rear pointing at the two end nodes, each node a box of its left
// link, its letter and its right link, the outer links NULL; the node just inserted or read by
// a peek is marked, the one just deleted shows as removed.
void draw_deque(dot::Picture* picture, const Deque* DQ);

}  // namespace jaryo::deque

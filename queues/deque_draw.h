// The pictures of the deque (queues/deque.h), for the drawing build only.
#pragma once

#include "pictures/dot.h"
#include "queues/deque.h"

namespace jaryo::deque {

// Draws the deque: front and rear pointing at the two end nodes, each node a box of its left
// link, its letter and its right link, the outer links NULL; the node just inserted or read by
// a peek is marked, the one just deleted shows as removed.
void draw_deque(dot::Picture* picture, const Deque* DQ);

// The events the hooks of deque.cpp name: a new node about to go in at the front or the rear;
// the old front or rear node about to be freed (kept in its place in the next picture); a peek
// at either end, a picture of its own whose step holds the line that prints what the peek
// read; and the deque shown, as its print does.
void inserted_front(const DequeNode* node);
void inserted_rear(const DequeNode* node);
void deleted_front(const DequeNode* old);
void deleted_rear(const DequeNode* old);
void peeked_front(const Deque* DQ);
void peeked_rear(const Deque* DQ);
void deque_shown(const Deque* DQ);

}  // namespace jaryo::deque

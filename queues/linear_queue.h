// The linear queue: at most QUEUE_SIZE letters in an array whose two indexes only ever move
// forward, so that a queue filled once to its last slot refuses every later insertion, even
// when it is empty again.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "common/allocate.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "queues/linear_queue_draw.h"
#endif

namespace jaryo::linear_queue {

inline constexpr int QUEUE_SIZE = 4;

// The elements are queue[front + 1] to queue[rear]; the queue is empty when front equals rear.
struct ArrayQueue {
    char queue[QUEUE_SIZE];
    int front;  // the slot just before the first element; starts at -1
    int rear;   // the slot of the last element; starts at -1
};

// Returns a new empty queue. It is never freed; it lives until the program ends.
inline ArrayQueue* create_queue() {
    ArrayQueue* Q = allocate_record<ArrayQueue>();
    Q->front = -1;
    Q->rear = -1;
    return Q;
}

// Returns 1 when the queue holds no element, printing " Queue is empty! "; else 0.
inline int is_queue_empty(ArrayQueue* Q) {
    if (Q->front != Q->rear) return 0;
    std::printf(" Queue is empty! ");
    return 1;
}

// Returns 1 when `rear` has reached the last slot, printing " Queue is full! "; else 0.
inline int is_queue_full(ArrayQueue* Q) {
    if (Q->rear != QUEUE_SIZE - 1) return 0;
    std::printf(" Queue is full! ");
    JARYO_PICTURE(found_full(Q));
    return 1;
}

// Puts `item` after the last element. A full queue drops it (is_queue_full says so).
inline void enqueue(ArrayQueue* Q, char item) {
    if (is_queue_full(Q)) return;
    Q->queue[++Q->rear] = item;  // rear moves on first, then the item goes into the new slot
    JARYO_PICTURE(enqueued(Q, Q->rear));
}

// Removes the first element and returns it. An empty queue removes nothing and returns the
// null character (is_queue_empty says so).
inline char dequeue(ArrayQueue* Q) {
    if (is_queue_empty(Q)) return '\0';
    JARYO_PICTURE(dequeued(Q, Q->front + 1));
    return Q->queue[++Q->front];  // front moves onto the first element, which now counts as gone
}

// Returns the first element and leaves the queue as it is. An empty queue ends the process
// with status 1 once is_queue_empty has printed its message.
inline char peek_queue(ArrayQueue* Q) {
    if (is_queue_empty(Q)) std::exit(1);
    JARYO_PICTURE(peeked(Q, Q->front + 1));
    return Q->queue[Q->front + 1];
}

// Prints the letters from first to last, each right-aligned in three columns:
// " Queue : [  A  B ]", an empty queue " Queue : [ ]". No line break.
inline void print_queue(ArrayQueue* Q) {
    std::printf(" Queue : [");
    for (int i = Q->front + 1; i <= Q->rear; i++) std::printf("%3c", Q->queue[i]);
    std::printf(" ]");
    JARYO_PICTURE(queue_shown(Q));
}

}  // namespace jaryo::linear_queue

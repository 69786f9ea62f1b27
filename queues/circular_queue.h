// The circular queue: letters in an array of QUEUE_SIZE slots whose indexes wrap around from
// the last slot to the first. One slot always stays free, so that a full queue can be told
// from an empty one: the queue holds at most QUEUE_SIZE - 1 letters.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "common/allocate.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "queues/circular_queue_draw.h"
#endif

namespace jaryo::circular_queue {

inline constexpr int QUEUE_SIZE = 4;

// The elements run from slot (front + 1) % QUEUE_SIZE up to and including slot rear; the
// queue is empty when front equals rear.
struct CircularQueue {
    char queue[QUEUE_SIZE];
    int front;  // the slot just before the first element; starts at 0
    int rear;   // the slot of the last element; starts at 0
};

// The slot after `index`, wrapping from the last slot to slot 0.
inline int next_slot(int index) {
    return (index + 1) % QUEUE_SIZE;
}

// Returns a new empty queue. It is never freed; it lives until the program ends.
inline CircularQueue* create_queue() {
    CircularQueue* Q = allocate_record<CircularQueue>();
    Q->front = 0;
    Q->rear = 0;
    JARYO_PICTURE(queue_created(Q));
    return Q;
}

// Returns 1 when the queue holds no element, printing " Circular Queue is empty! "; else 0.
inline int is_queue_empty(CircularQueue* Q) {
    if (Q->front != Q->rear) return 0;
    std::printf(" Circular Queue is empty! ");
    return 1;
}

// Returns 1 when only the one free slot is left, printing "  Circular Queue is full! ";
// else 0.
inline int is_queue_full(CircularQueue* Q) {
    if (next_slot(Q->rear) != Q->front) return 0;
    std::printf("  Circular Queue is full! ");
    return 1;
}

// Puts `item` after the last element. A full queue drops it (is_queue_full says so).
inline void enqueue(CircularQueue* Q, char item) {
    if (is_queue_full(Q)) return;
    Q->rear = next_slot(Q->rear);
    Q->queue[Q->rear] = item;
    JARYO_PICTURE(enqueued(Q, Q->rear));
}

// Removes the first element and returns it. An empty queue ends the process with status 1
// once is_queue_empty has printed its message.
inline char dequeue(CircularQueue* Q) {
    if (is_queue_empty(Q)) std::exit(1);
    Q->front = next_slot(Q->front);  // front moves onto the first element, which now counts as gone
    JARYO_PICTURE(dequeued(Q, Q->front));
    return Q->queue[Q->front];
}

// Returns the first element and leaves the queue as it is. An empty queue ends the process
// with status 1 once is_queue_empty has printed its message.
inline char peek_queue(CircularQueue* Q) {
    if (is_queue_empty(Q)) std::exit(1);
    JARYO_PICTURE(peeked(Q, next_slot(Q->front)));
    return Q->queue[next_slot(Q->front)];
}

// Prints the letters from first to last, each right-aligned in three columns, across the end
// of the array where they wrap: " Circular Queue : [  A  B ] ", an empty queue
// " Circular Queue : [ ] ". No line break.
inline void print_queue(CircularQueue* Q) {
    int first = next_slot(Q->front);
    int last = next_slot(Q->rear);  // the slot after the last element: where printing stops
    std::printf(" Circular Queue : [");
    for (int i = first; i != last; i = next_slot(i)) std::printf("%3c", Q->queue[i]);
    std::printf(" ] ");
    JARYO_PICTURE(queue_shown(Q));
}

}  // namespace jaryo::circular_queue

// The linked queue: a chain of nodes from the front element to the rear element, reached
// through a header. Elements enter at the rear and leave at the front; any number of queues
// may exist at once. A program names the element type, and gives each queue the text that
// is_queue_empty prints on finding it empty:
//
//   #include "queues/linked_queue.h"
//
//   LinkedQueue<int>* Q = create_queue<int>(kEmptyQueueOnOwnLine);  // or kEmptyQueueInLine,
//                                                                   // or kSilentWhenEmpty
//   enqueue(Q, 7);
//   int item = dequeue(Q);
#pragma once

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "common/allocate.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "queues/linked_queue_draw.h"
#endif

namespace jaryo::linked_queue {

// The empty-queue messages the programs choose from.
inline constexpr char kEmptyQueueInLine[] = " Linked Queue is empty! ";         // no line break
inline constexpr char kEmptyQueueOnOwnLine[] = "\n Linked Queue is empty! \n";  // a line of its own
inline constexpr const char* kSilentWhenEmpty = nullptr;                        // prints nothing

// One element and the link to the next node toward the rear (null in the rear node).
template <typename T>
struct QueueNode {
    T data;
    QueueNode* link;
};

// The queue header: `front` leaves next, `rear` entered last; both are null while the queue
// is empty.
template <typename T>
struct LinkedQueue {
    QueueNode<T>* front;
    QueueNode<T>* rear;
    const char* empty_message;  // what is_queue_empty prints on finding it empty, or null for nothing
};

// Returns a new empty queue of T elements that prints `empty_message` (one of the three
// above) whenever is_queue_empty finds it empty. The header is never freed; it lives until
// the program ends.
template <typename T>
LinkedQueue<T>* create_queue(const char* empty_message) {
    LinkedQueue<T>* Q = allocate_record<LinkedQueue<T>>();
    Q->front = nullptr;
    Q->rear = nullptr;
    Q->empty_message = empty_message;
    return Q;
}

// Returns 1 when the queue holds no element, else 0. Each time it returns 1 it prints the
// queue's empty message (nothing for kSilentWhenEmpty).
template <typename T>
int is_queue_empty(LinkedQueue<T>* Q) {
    if (Q->front != nullptr) return 0;
    if (Q->empty_message != nullptr) std::printf("%s", Q->empty_message);
    return 1;
}

// Puts `item` at the rear in a new node, which dequeue frees. (The queue alone fixes T, so
// that an int such as 'A' + 1 can go into a char queue.)
template <typename T>
void enqueue(LinkedQueue<T>* Q, std::type_identity_t<T> item) {
    QueueNode<T>* node = allocate_record<QueueNode<T>>();
    node->data = item;
    node->link = nullptr;
    if (Q->front == nullptr) {
        Q->front = node;  // the only node is both front and rear
        Q->rear = node;
    } else {
        Q->rear->link = node;  // the old rear points on to the new node
        Q->rear = node;
    }
    JARYO_PICTURE(enqueued(node));
}

// Removes the front element, frees its node and returns the element. On an empty queue it
// prints the empty message (through is_queue_empty) and returns 0 (the null character for a
// char queue).
template <typename T>
T dequeue(LinkedQueue<T>* Q) {
    QueueNode<T>* old = Q->front;
    if (is_queue_empty(Q)) return T{};
    T item = old->data;
    Q->front = old->link;                        // the second node moves up to the front
    if (Q->front == nullptr) Q->rear = nullptr;  // the last node has left
    JARYO_PICTURE(dequeued(old));
    std::free(old);
    return item;
}

// Returns the front element and leaves the queue as it is. On an empty queue it prints the
// empty message and returns 0.
template <typename T>
T peek_queue(LinkedQueue<T>* Q) {
    if (is_queue_empty(Q)) return T{};
    JARYO_PICTURE(peeked(Q));
    return Q->front->data;
}

// Prints the letters from front to rear, each right-aligned in three columns:
// " Linked Queue : [  A  B ] ", an empty queue " Linked Queue : [ ] ". No line break.
template <typename T>
void print_queue(LinkedQueue<T>* Q) {
    std::printf(" Linked Queue : [");
    for (QueueNode<T>* p = Q->front; p != nullptr; p = p->link) std::printf("%3c", p->data);
    std::printf(" ] ");
    JARYO_PICTURE(queue_shown(Q));
}

}  // namespace jaryo::linked_queue

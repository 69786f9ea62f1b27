// The linked queue: a chain of nodes from the front element to the rear element, reached
// through a header. Elements enter at the rear and leave at the front; any number of queues
// may exist at once. A program chooses its variant once, by naming its queue type with the
// element type and the text that is_queue_empty prints on finding the queue empty:
//
//   #include "queues/linked_queue.h"
//
//   using Queue = LinkedQueue<int, kEmptyQueueOnOwnLine>;  // or kEmptyQueueInLine,
//                                                           // or kSilentWhenEmpty
//   Queue* Q = create_queue<Queue>();
//   enqueue(Q, 7);
//   int item = dequeue(Q);
//
// The other operations find the variant from the queue they are given.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "common/allocate.h"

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
// is empty. `empty_message` is the text is_queue_empty prints, or null for none.
template <typename T, const char* empty_message>
struct LinkedQueue {
    using Element = T;
    QueueNode<T>* front;
    QueueNode<T>* rear;
};

// Returns a new empty queue of the type `Queue` (a LinkedQueue). The header is never freed;
// it lives until the program ends.
template <typename Queue>
Queue* create_queue() {
    Queue* Q = allocate_record<Queue>();
    Q->front = nullptr;
    Q->rear = nullptr;
    return Q;
}

// Returns 1 when the queue holds no element, else 0. Each time it returns 1 it prints the
// variant's empty message (nothing for kSilentWhenEmpty).
template <typename T, const char* empty_message>
int is_queue_empty(LinkedQueue<T, empty_message>* Q) {
    if (Q->front != nullptr) return 0;
    if (empty_message != nullptr) std::printf("%s", empty_message);
    return 1;
}

// Puts `item` at the rear in a new node, which dequeue frees. (The queue alone fixes T, so
// that an int such as 'A' + 1 can go into a char queue.)
template <typename T, const char* empty_message>
void enqueue(LinkedQueue<T, empty_message>* Q, typename LinkedQueue<T, empty_message>::Element item) {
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
}

// Removes the front element, frees its node and returns the element. On an empty queue it
// prints the empty message (through is_queue_empty) and returns 0 (the null character for a
// char queue).
template <typename T, const char* empty_message>
T dequeue(LinkedQueue<T, empty_message>* Q) {
    QueueNode<T>* old = Q->front;
    if (is_queue_empty(Q)) return T{};
    T item = old->data;
    Q->front = old->link;                        // the second node moves up to the front
    if (Q->front == nullptr) Q->rear = nullptr;  // the last node has left
    std::free(old);
    return item;
}

// Returns the front element and leaves the queue as it is. On an empty queue it prints the
// empty message and returns 0.
template <typename T, const char* empty_message>
T peek_queue(LinkedQueue<T, empty_message>* Q) {
    if (is_queue_empty(Q)) return T{};
    return Q->front->data;
}

// Prints the letters from front to rear, each right-aligned in three columns:
// " Linked Queue : [  A  B ] ", an empty queue " Linked Queue : [ ] ". No line break.
template <typename T, const char* empty_message>
void print_queue(LinkedQueue<T, empty_message>* Q) {
    std::printf(" Linked Queue : [");
    for (QueueNode<T>* p = Q->front; p != nullptr; p = p->link) std::printf("%3c", p->data);
    std::printf(" ] ");
}

}  // namespace jaryo::linked_queue

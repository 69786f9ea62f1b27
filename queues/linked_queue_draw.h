// The pictures of the linked queue (queues/linked_queue.h), for the drawing build only.
//
// linked_queue.h includes this header before its types, since the hook of print_queue names
// draw_linked_queue: the draw functions are templates on the queue's element type, so they may
// name the types before they are defined.
#pragma once

#include "pictures/dot.h"

namespace jaryo::linked_queue {

template <typename T>
struct QueueNode;
template <typename T>
struct LinkedQueue;

// Draws the queue into `picture`: front and rear pointing at their nodes, each node a box of
// its element and its link toward the rear, the rear node's link NULL; the node just put in or
// read by peek is marked, the one just taken out shows as removed.
template <typename T>
void draw_queue_nodes(dot::Picture* picture, const LinkedQueue<T>* Q) {
    dot::draw_pointer(picture, "front", Q->front);
    for (const QueueNode<T>* p = Q->front; p != nullptr; p = p->link) {
        dot::draw_node(picture, p, dot::element_text(p->data).text, p->link);
    }
    dot::draw_pointer(picture, "rear", Q->rear);
}

// Draws the queue as a picture of its own.
template <typename T>
void draw_linked_queue(dot::Picture* picture, const LinkedQueue<T>* Q) {
    dot::default_caption(picture, "연결 큐");
    dot::name_mark(picture, dot::Mark::found, "peek으로 본 원소");  // found only by a peek
    dot::keep_nodes_in_one_row(picture);
    draw_queue_nodes(picture, Q);
}

// The events the hooks of linked_queue.h name: a node just put in at the rear, the front node
// about to be freed (kept in its place in the next picture), the front a peek reads (a picture
// of its own), and the queue shown, as its print does.
template <typename T>
void enqueued(const QueueNode<T>* node) {
    dot::mark_element(node, dot::Mark::added);
    dot::note_caption("삽입 %s: rear에 넣습니다", dot::element_text(node->data).text);
}

template <typename T>
void dequeued(const QueueNode<T>* old) {
    dot::mark_removed_node(old, dot::element_text(old->data).text, old->link);
    dot::note_caption("삭제 → %s: front에서 꺼냅니다", dot::element_text(old->data).text);
}

template <typename T>
void peeked(const LinkedQueue<T>* Q) {
    dot::note_peek(Q->front, "front", dot::element_text(Q->front->data).text);
    dot::take_picture(draw_linked_queue<T>, Q);
}

template <typename T>
void queue_shown(const LinkedQueue<T>* Q) {
    dot::take_picture(draw_linked_queue<T>, Q);
}

}  // namespace jaryo::linked_queue

// The types drawn, for a file that includes this header first (linked_queue.h skips it then).
#include "queues/linked_queue.h"

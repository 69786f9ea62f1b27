// The deque as a doubly linked chain (see deque.h).
#include "queues/deque.h"

#include <cstdio>
#include <cstdlib>

#include "common/allocate.h"
#include "pictures/picture.h"

#ifdef JARYO_DRAWING
#include "queues/deque_draw.h"
#endif

namespace jaryo::deque {

namespace {

// A new node holding `item`, linked to nothing yet.
DequeNode* new_node(char item) {
    DequeNode* node = allocate_record<DequeNode>();
    node->data = item;
    node->llink = nullptr;
    node->rlink = nullptr;
    return node;
}

}  // namespace

Deque* create_deque() {
    Deque* DQ = allocate_record<Deque>();
    DQ->front = nullptr;
    DQ->rear = nullptr;
    return DQ;
}

int is_deque_empty(Deque* DQ) {
    if (DQ->front != nullptr) return 0;
    std::printf("\n Linked Queue is empty! \n");
    return 1;
}

void insert_front(Deque* DQ, char item) {
    DequeNode* node = new_node(item);
    JARYO_PICTURE(inserted_front(node));
    if (DQ->front == nullptr) {
        DQ->front = node;  // the only node is both front and rear
        DQ->rear = node;
    } else {
        DQ->front->llink = node;  // the old front looks back to the new node
        node->rlink = DQ->front;  // and the new node looks on to the old front
        DQ->front = node;
    }
}

void insert_rear(Deque* DQ, char item) {
    DequeNode* node = new_node(item);
    JARYO_PICTURE(inserted_rear(node));
    if (DQ->rear == nullptr) {
        DQ->front = node;  // the only node is both front and rear
        DQ->rear = node;
    } else {
        DQ->rear->rlink = node;  // the old rear looks on to the new node
        node->llink = DQ->rear;  // and the new node looks back to the old rear
        DQ->rear = node;
    }
}

char delete_front(Deque* DQ) {
    DequeNode* old = DQ->front;
    if (is_deque_empty(DQ)) return '\0';
    char item = old->data;
    if (old->rlink == nullptr) {
        DQ->front = nullptr;  // the only node leaves: the deque is empty
        DQ->rear = nullptr;
    } else {
        DQ->front = old->rlink;      // the second node becomes the front
        DQ->front->llink = nullptr;  // and no longer looks back to the old one
    }
    JARYO_PICTURE(deleted_front(old));
    std::free(old);
    return item;
}

char delete_rear(Deque* DQ) {
    DequeNode* old = DQ->rear;
    if (is_deque_empty(DQ)) return '\0';
    char item = old->data;
    if (old->llink == nullptr) {
        DQ->front = nullptr;  // the only node leaves: the deque is empty
        DQ->rear = nullptr;
    } else {
        DQ->rear = old->llink;      // the node before it becomes the rear
        DQ->rear->rlink = nullptr;  // and no longer looks on to the old one
    }
    JARYO_PICTURE(deleted_rear(old));
    std::free(old);
    return item;
}

char peek_front(Deque* DQ) {
    if (is_deque_empty(DQ)) return '\0';
    JARYO_PICTURE(peeked_front(DQ));
    return DQ->front->data;
}

char peek_rear(Deque* DQ) {
    if (is_deque_empty(DQ)) return '\0';
    JARYO_PICTURE(peeked_rear(DQ));
    return DQ->rear->data;
}

void print_deque(Deque* DQ) {
    std::printf("DeQue : [");
    for (DequeNode* p = DQ->front; p != nullptr; p = p->rlink) std::printf("%3c", p->data);
    std::printf(" ] ");
    JARYO_PICTURE(deque_shown(DQ));
}

}  // namespace jaryo::deque

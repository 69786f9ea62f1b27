// The pictures of the deque (see deque_draw.h).
#include "queues/deque_draw.h"

namespace jaryo::deque {

using namespace jaryo::dot;

// Follows rlink alone from front, yet hands over each node's own llink, so both directions of the
// chain are drawn as stored. An empty deque draws no node, only the two pointers with NULL.
void draw_deque(Picture* picture, const Deque* DQ) {
    default_caption(picture, "덱");
    name_mark(picture, Mark::found, "peek으로 본 원소");  // found only by a peek
    keep_nodes_in_one_row(picture);
    draw_pointer(picture, "front", DQ->front);
    for (const DequeNode* p = DQ->front; p != nullptr; p = p->rlink) {
        draw_two_link_node(picture, p, p->llink, element_text(p->data).text, p->rlink);
    }
    draw_pointer(picture, "rear", DQ->rear);
}

// insert_front calls this before linking the node, when its data is set but both its links are
// still null.
void inserted_front(const DequeNode* node) {
    mark_element(node, Mark::added);
    note_caption("front 삽입 %c", node->data);
}

void inserted_rear(const DequeNode* node) {
    mark_element(node, Mark::added);
    note_caption("rear 삽입 %c", node->data);
}

// Must run before delete_front frees `old`. The deque is already relinked by then, but `old` keeps
// its own links: taking B from B, A leaves llink null and rlink at A.
void deleted_front(const DequeNode* old) {
    mark_removed_two_link_node(old, old->llink, element_text(old->data).text, old->rlink);
    note_caption("front 삭제 → %c", old->data);
}

void deleted_rear(const DequeNode* old) {
    mark_removed_two_link_node(old, old->llink, element_text(old->data).text, old->rlink);
    note_caption("rear 삭제 → %c", old->data);
}

// Needs a non-empty deque, since front is dereferenced unchecked; peek_front returns early on an
// empty one.
void peeked_front(const Deque* DQ) {
    note_peek(DQ->front, "front", element_text(DQ->front->data).text);
    take_picture_with_next_line(draw_deque, DQ);
}

void peeked_rear(const Deque* DQ) {
    note_peek(DQ->rear, "rear", element_text(DQ->rear->data).text);
    take_picture_with_next_line(draw_deque, DQ);
}

void deque_shown(const Deque* DQ) {
    take_picture(draw_deque, DQ);
}

}  // namespace jaryo::deque

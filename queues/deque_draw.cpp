// The pictures of the deque (see deque_draw.h).
#include "queues/deque_draw.h"

namespace jaryo::deque {

using namespace jaryo::dot;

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

}  // namespace jaryo::deque

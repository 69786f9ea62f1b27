// The pictures of the circular linked list (see circular_linked_list_draw.h).
#include "lists/circular_linked_list_draw.h"

namespace jaryo::circular_linked_list {

using namespace jaryo::dot;

void draw_circular_list(Picture* picture, const CircularList* list) {
    list_captions::write_list_caption(picture, "원형 연결 리스트 CL", list->head,
                                      [](const CircularNode* node) { return node->link; });
    keep_nodes_in_one_row(picture);
    draw_pointer(picture, "CL", list->head);
    const CircularNode* node = list->head;
    if (node == nullptr) return;
    do {
        draw_node(picture, node, node->data, node->link);
        node = node->link;
    } while (node != list->head);
}

}  // namespace jaryo::circular_linked_list

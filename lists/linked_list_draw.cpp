// The pictures of the singly linked list (see linked_list_draw.h).
#include "lists/linked_list_draw.h"

namespace jaryo::linked_list {

using namespace jaryo::dot;

void draw_list(Picture* picture, const LinkedList* list) {
    list_captions::write_list_caption(picture, "연결 리스트 L", list->head,
                                      [](const ListNode* node) { return node->link; });
    keep_nodes_in_one_row(picture);
    draw_pointer(picture, "L", list->head);
    for (const ListNode* node = list->head; node != nullptr; node = node->link) {
        draw_node(picture, node, node->data, node->link);
    }
}

}  // namespace jaryo::linked_list

// The pictures of the doubly linked list (see doubly_linked_list_draw.h).
#include "lists/doubly_linked_list_draw.h"

namespace jaryo::doubly_linked_list {

using namespace jaryo::dot;

void draw_doubly_list(Picture* picture, const DoublyList* list) {
    list_captions::write_list_caption(picture, "이중 연결 리스트 DL", list->head,
                                      [](const DoublyNode* node) { return node->rlink; });
    keep_nodes_in_one_row(picture);
    draw_pointer(picture, "DL", list->head);
    for (const DoublyNode* node = list->head; node != nullptr; node = node->rlink) {
        draw_two_link_node(picture, node, node->llink, node->data, node->rlink);
    }
}

}  // namespace jaryo::doubly_linked_list

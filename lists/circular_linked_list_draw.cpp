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
    // An empty list still gets its caption and the CL pointer, but there is no node to follow.
    if (node == nullptr) return;
    // The cycle has no null link, so the walk ends on coming back to head. The test comes after
    // the body because the first node is head itself.
    do {
        draw_node(picture, node, node->data, node->link);
        node = node->link;
    } while (node != list->head);
}

void node_made(const CircularNode* node) {
    mark_element(node, Mark::added);
}

void node_found(const CircularNode* node) {
    mark_element(node, Mark::found);
}

void node_deleted(const CircularNode* old) {
    // The node's data and link are read here, so this has to run before delete_circular_node frees
    // the node.
    mark_removed_node(old, old->data, old->link);
    list_captions::note_deleted(old->data);
}

void list_shown(const CircularList* list) {
    take_picture(draw_circular_list, list);
}

}  // namespace jaryo::circular_linked_list

// The pictures of the singly linked list (see linked_list_draw.h).
#include "lists/linked_list_draw.h"

namespace jaryo::linked_list {

using namespace jaryo::dot;

void draw_list(Picture* picture, const LinkedList* list) {
    // The caption is written from the marks and the noted deletions. When free_linked_list empties
    // a list of 월, 수 and 금, each node is noted in turn and the next picture says "월, 수, 금 삭제".
    list_captions::write_list_caption(picture, "연결 리스트 L", list->head,
                                      [](const ListNode* node) { return node->link; });
    keep_nodes_in_one_row(picture);
    draw_pointer(picture, "L", list->head);
    for (const ListNode* node = list->head; node != nullptr; node = node->link) {
        draw_node(picture, node, node->data, node->link);
    }
}

// new_node calls this before the node is in a list, so the mark is tied to its address.
void node_made(const ListNode* node) {
    mark_element(node, Mark::added);
}

void node_found(const ListNode* node) {
    mark_element(node, Mark::found);
}

void node_deleted(const ListNode* old) {
    // Runs before the free, while the node's data and its link to the old successor can still be
    // read.
    mark_removed_node(old, old->data, old->link);
    list_captions::note_deleted(old->data);
}

void list_shown(const LinkedList* list) {
    take_picture(draw_list, list);
}

}  // namespace jaryo::linked_list

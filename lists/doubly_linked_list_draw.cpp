// The pictures of the doubly linked list (see doubly_linked_list_draw.h).
#include "lists/doubly_linked_list_draw.h"

namespace jaryo::doubly_linked_list {

using namespace jaryo::dot;

// The caption comes first and empties the noted deletions, so they show in one picture only. After
// 수 is found and deleted, its mark is out of the walk's reach; with no other marks the caption
// reads "수 삭제".
void draw_doubly_list(Picture* picture, const DoublyList* list) {
    list_captions::write_list_caption(picture, "이중 연결 리스트 DL", list->head,
                                      [](const DoublyNode* node) { return node->rlink; });
    keep_nodes_in_one_row(picture);
    draw_pointer(picture, "DL", list->head);
    for (const DoublyNode* node = list->head; node != nullptr; node = node->rlink) {
        draw_two_link_node(picture, node, node->llink, node->data, node->rlink);
    }
}

// insert_doubly_node calls this before it sets the links, so only the address is used.
void node_made(const DoublyNode* node) {
    mark_element(node, Mark::added);
}

void node_found(const DoublyNode* node) {
    mark_element(node, Mark::found);
}

void node_deleted(const DoublyNode* old) {
    // The neighbours are already relinked here, but `old` still holds its own links and is not yet
    // freed.
    mark_removed_two_link_node(old, old->llink, old->data, old->rlink);
    list_captions::note_deleted(old->data);
}

void list_shown(const DoublyList* list) {
    take_picture(draw_doubly_list, list);
}

}  // namespace jaryo::doubly_linked_list

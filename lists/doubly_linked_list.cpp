// A doubly linked list of short strings (see doubly_linked_list.h).
#include "lists/doubly_linked_list.h"

#include <cstdio>
#include <cstring>

#include "common/allocate.h"
#include "common/copy_text.h"
#include "pictures/picture.h"

#ifdef JARYO_DRAWING
#include "lists/doubly_linked_list_draw.h"
#endif

namespace jaryo::doubly_linked_list {

DoublyList* create_doubly_list() {
    DoublyList* list = allocate_record<DoublyList>();
    list->head = nullptr;
    return list;
}

void insert_doubly_node(DoublyList* list, DoublyNode* pre, const char* x) {
    DoublyNode* node = allocate_record<DoublyNode>();
    copy_text(node->data, x);
    JARYO_PICTURE(node_made(node));
    if (list->head == nullptr) {
        node->llink = nullptr;
        node->rlink = nullptr;
        list->head = node;
    } else if (pre == nullptr) {
        // Without a predecessor the new node goes first, in front of the old first node.
        node->llink = nullptr;
        node->rlink = list->head;
        list->head->llink = node;
        list->head = node;
    } else {
        node->rlink = pre->rlink;  // the new node points on to pre's old successor
        pre->rlink = node;         // pre points on to the new node
        node->llink = pre;         // the new node points back to pre
        if (node->rlink != nullptr) node->rlink->llink = node;  // the old successor points back to it
    }
}

void delete_doubly_node(DoublyList* list, DoublyNode* old) {
    if (list->head == nullptr || old == nullptr) return;
    if (old->llink != nullptr) {
        old->llink->rlink = old->rlink;  // the node before skips over `old`
    } else {
        list->head = old->rlink;  // `old` was first: its successor, or nothing, is first now
    }
    if (old->rlink != nullptr) old->rlink->llink = old->llink;  // the node after points back past `old`
    JARYO_PICTURE(node_deleted(old));
    std::free(old);
}

DoublyNode* search_doubly_node(const DoublyList* list, const char* x) {
    for (DoublyNode* node = list->head; node != nullptr; node = node->rlink) {
        if (std::strcmp(node->data, x) == 0) {
            JARYO_PICTURE(node_found(node));
            return node;
        }
    }
    return nullptr;
}

void print_doubly_list(const DoublyList* list) {
    std::printf(" DL = (");
    for (const DoublyNode* node = list->head; node != nullptr; node = node->rlink) {
        std::printf("%s", node->data);
        if (node->rlink != nullptr) std::printf(", ");
    }
    std::printf(") \n");
    JARYO_PICTURE(list_shown(list));
}

}  // namespace jaryo::doubly_linked_list

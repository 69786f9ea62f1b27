// A circular linked list of short strings (see circular_linked_list.h).
#include "lists/circular_linked_list.h"

#include <cstdio>
#include <cstring>

#include "common/allocate.h"
#include "common/copy_text.h"
#include "pictures/picture.h"

#ifdef JARYO_DRAWING
#include "lists/circular_linked_list_draw.h"
#endif

namespace jaryo::circular_linked_list {

namespace {

// A new node holding a copy of `x`, linked to itself: a one-node cycle.
CircularNode* new_node(const char* x) {
    CircularNode* node = allocate_record<CircularNode>();
    copy_text(node->data, x);
    node->link = node;
    JARYO_PICTURE(node_made(node));
    return node;
}

// The node whose link comes back to `head`.
CircularNode* last_node(CircularList* list) {
    CircularNode* last = list->head;
    while (last->link != list->head) last = last->link;
    return last;
}

}  // namespace

CircularList* create_circular_list() {
    CircularList* list = allocate_record<CircularList>();
    list->head = nullptr;
    return list;
}

void insert_circular_first(CircularList* list, const char* x) {
    CircularNode* node = new_node(x);
    if (list->head == nullptr) {
        list->head = node;  // the node already links to itself
        return;
    }
    CircularNode* last = last_node(list);
    node->link = last->link;  // the new node points at the old first node
    last->link = node;        // the last node comes round to the new node
    list->head = node;
}

void insert_circular_middle(CircularList* list, CircularNode* pre, const char* x) {
    if (list->head == nullptr || pre == nullptr) {
        insert_circular_first(list, x);
        return;
    }
    CircularNode* node = new_node(x);
    node->link = pre->link;  // the new node points at pre's old successor
    pre->link = node;        // and pre points at the new node
}

void delete_circular_node(CircularList* list, CircularNode* old) {
    if (list->head == nullptr) return;
    if (list->head->link == list->head) {  // one node: it goes, whichever node was named
        JARYO_PICTURE(node_deleted(list->head));
        std::free(list->head);
        list->head = nullptr;
        return;
    }
    if (old == nullptr) return;
    CircularNode* pre = list->head;
    while (pre->link != old) {
        pre = pre->link;
        if (pre == list->head) return;  // once round the cycle: `old` is not in this list
    }
    pre->link = old->link;  // the list skips over `old`
    if (old == list->head) list->head = old->link;
    JARYO_PICTURE(node_deleted(old));
    std::free(old);
}

CircularNode* search_circular_node(const CircularList* list, const char* x) {
    if (list->head == nullptr) return nullptr;
    CircularNode* node = list->head;
    do {
        if (std::strcmp(node->data, x) == 0) {
            JARYO_PICTURE(node_found(node));
            return node;
        }
        node = node->link;
    } while (node != list->head);  // back at the first node: every node has been compared
    return nullptr;
}

void print_circular_list(const CircularList* list) {
    std::printf(" CL = (");
    const CircularNode* node = list->head;
    if (node != nullptr) {
        do {
            std::printf("%s", node->data);
            node = node->link;
            if (node != list->head) std::printf(", ");
        } while (node != list->head);
    }
    std::printf(") \n");
    JARYO_PICTURE(list_shown(list));
}

}  // namespace jaryo::circular_linked_list

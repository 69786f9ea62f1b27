// A singly linked list of short strings (see linked_list.h).
#include "lists/linked_list.h"

#include <cstdio>
#include <cstring>

#include "common/allocate.h"
#include "common/copy_text.h"
#include "pictures/picture.h"

#ifdef JARYO_DRAWING
#include "lists/linked_list_draw.h"
#endif

namespace jaryo::linked_list {

namespace {

// A new unlinked node holding a copy of `x`.
ListNode* new_node(const char* x) {
    ListNode* node = allocate_record<ListNode>();
    copy_text(node->data, x);
    node->link = nullptr;
    JARYO_PICTURE(node_made(node));
    return node;
}

}  // namespace

LinkedList* create_linked_list() {
    LinkedList* list = allocate_record<LinkedList>();
    list->head = nullptr;
    return list;
}

void free_linked_list(LinkedList* list) {
    while (list->head != nullptr) {
        ListNode* first = list->head;
        list->head = first->link;  // the second node becomes first before the first is freed
        JARYO_PICTURE(node_deleted(first));
        std::free(first);
    }
}

void insert_first_node(LinkedList* list, const char* x) {
    ListNode* node = new_node(x);
    node->link = list->head;
    list->head = node;
}

void insert_middle_node(LinkedList* list, ListNode* pre, const char* x) {
    if (list->head == nullptr || pre == nullptr) {
        // No predecessor to follow: the new node goes first and keeps any old first node after it.
        insert_first_node(list, x);
        return;
    }
    ListNode* node = new_node(x);
    node->link = pre->link;  // the new node points at pre's old successor
    pre->link = node;        // and pre points at the new node
}

void insert_last_node(LinkedList* list, const char* x) {
    ListNode* node = new_node(x);
    if (list->head == nullptr) {
        list->head = node;
        return;
    }
    ListNode* last = list->head;
    while (last->link != nullptr) last = last->link;
    last->link = node;
}

void delete_node(LinkedList* list, ListNode* old) {
    if (list->head == nullptr) return;
    if (list->head->link == nullptr) {  // one node: it goes, whichever node was named
        JARYO_PICTURE(node_deleted(list->head));
        std::free(list->head);
        list->head = nullptr;
        return;
    }
    if (old == nullptr) return;
    if (list->head == old) {  // the first of several: the second node becomes first
        list->head = old->link;
        JARYO_PICTURE(node_deleted(old));
        std::free(old);
        return;
    }
    ListNode* pre = list->head;
    while (pre->link != nullptr && pre->link != old) pre = pre->link;
    if (pre->link == nullptr) return;  // `old` is not in this list
    pre->link = old->link;             // the list skips over `old`
    JARYO_PICTURE(node_deleted(old));
    std::free(old);
}

ListNode* search_node(const LinkedList* list, const char* x) {
    for (ListNode* node = list->head; node != nullptr; node = node->link) {
        if (std::strcmp(node->data, x) == 0) {
            JARYO_PICTURE(node_found(node));
            return node;
        }
    }
    return nullptr;
}

void reverse_list(LinkedList* list) {
    ListNode* unturned = list->head;  // the nodes still in their old order, from the first of them
    ListNode* turned = nullptr;       // the nodes already reversed, from the one turned last
    while (unturned != nullptr) {
        ListNode* node = unturned;  // the node turned in this step
        unturned = unturned->link;
        node->link = turned;  // its link turns back to the node that came before it
        turned = node;
    }
    list->head = turned;  // the former last node
}

void print_list(const LinkedList* list) {
    std::printf("L = (");
    for (const ListNode* node = list->head; node != nullptr; node = node->link) {
        std::printf("%s", node->data);
        if (node->link != nullptr) std::printf(", ");
    }
    std::printf(") \n");
    JARYO_PICTURE(list_shown(list));
}

}  // namespace jaryo::linked_list

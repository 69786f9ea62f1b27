// Lists built for the tests: the names in order, each node inserted after the one before.
#pragma once

#include <initializer_list>

#include "lists/circular_linked_list.h"
#include "lists/doubly_linked_list.h"
#include "lists/linked_list.h"

inline LinkedList* linked_list_of(std::initializer_list<const char*> names) {
    LinkedList* list = create_linked_list();
    for (const char* name : names) insert_last_node(list, name);
    return list;
}

inline CircularList* circular_list_of(std::initializer_list<const char*> names) {
    CircularList* list = create_circular_list();
    CircularNode* last = nullptr;
    for (const char* name : names) {
        if (last == nullptr) {
            insert_circular_first(list, name);
            last = list->head;
        } else {
            insert_circular_middle(list, last, name);
            last = last->link;
        }
    }
    return list;
}

inline DoublyList* doubly_list_of(std::initializer_list<const char*> names) {
    DoublyList* list = create_doubly_list();
    DoublyNode* last = nullptr;
    for (const char* name : names) {
        insert_doubly_node(list, last, name);
        last = last == nullptr ? list->head : last->rlink;
    }
    return list;
}

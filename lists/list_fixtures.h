// Lists built for the tests: the names in order, each node inserted after the one before.
#pragma once

#include <initializer_list>

#include "lists/circular_linked_list.h"
#include "lists/doubly_linked_list.h"
#include "lists/linked_list.h"

namespace jaryo::list_fixtures {

// Builds a list of each kind from the names and hands the raw pointer to the caller; nothing here
// frees it. The singly linked builder just appends, while the other two carry `last`, the node
// inserted most recently, because their insert calls take the node to insert after. No names gives
// the list as it was created.
inline linked_list::LinkedList* linked_list_of(std::initializer_list<const char*> names) {
    linked_list::LinkedList* list = linked_list::create_linked_list();
    for (const char* name : names) linked_list::insert_last_node(list, name);
    return list;
}

inline circular_linked_list::CircularList* circular_list_of(std::initializer_list<const char*> names) {
    circular_linked_list::CircularList* list = circular_linked_list::create_circular_list();
    circular_linked_list::CircularNode* last = nullptr;
    for (const char* name : names) {
        if (last == nullptr) {
            circular_linked_list::insert_circular_first(list, name);
            last = list->head;
        } else {
            circular_linked_list::insert_circular_middle(list, last, name);
            // The new node went in right after `last`, so the link of `last` now leads to it.
            last = last->link;
        }
    }
    return list;
}

inline doubly_linked_list::DoublyList* doubly_list_of(std::initializer_list<const char*> names) {
    doubly_linked_list::DoublyList* list = doubly_linked_list::create_doubly_list();
    doubly_linked_list::DoublyNode* last = nullptr;
    for (const char* name : names) {
        doubly_linked_list::insert_doubly_node(list, last, name);
        // The first node is inserted after null and becomes the head.
        last = last == nullptr ? list->head : last->rlink;
    }
    return list;
}

}  // namespace jaryo::list_fixtures

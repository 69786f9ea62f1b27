// The pictures of the doubly linked list (lists/doubly_linked_list.h), for the drawing build only.
#pragma once

#include "lists/doubly_linked_list.h"
#include "lists/list_captions_draw.h"
#include "pictures/dot.h"

namespace jaryo::doubly_linked_list {

// Draws the list: DL pointing at the first node, each node a box of its left link, its data
// and its right link, the first node's left and the last node's right link NULL; the nodes
// just inserted, found or deleted marked.
void draw_doubly_list(dot::Picture* picture, const DoublyList* list);

// The events the hooks of doubly_linked_list.cpp name: a node made (marked as inserted), found, or about
// to be freed (kept in its place in the next picture, its data in that picture's caption), and
// the list shown, as its print does.
void node_made(const DoublyNode* node);
void node_found(const DoublyNode* node);
void node_deleted(const DoublyNode* old);
void list_shown(const DoublyList* list);

}  // namespace jaryo::doubly_linked_list

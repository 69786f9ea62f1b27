// The pictures of the singly linked list (lists/linked_list.h), for the drawing build only.
#pragma once

#include "lists/linked_list.h"
#include "lists/list_captions_draw.h"
#include "pictures/dot.h"

namespace jaryo::linked_list {

// Draws the list: L pointing at the first node, each node a box of its data and its link, the
// last link NULL; the nodes just inserted, found or deleted are marked.
void draw_list(dot::Picture* picture, const LinkedList* list);

// The events the hooks of linked_list.cpp name: a node made (marked as inserted), found, or about
// to be freed (kept in its place in the next picture, its data in that picture's caption), and
// the list shown, as its print does.
void node_made(const ListNode* node);
void node_found(const ListNode* node);
void node_deleted(const ListNode* old);
void list_shown(const LinkedList* list);

}  // namespace jaryo::linked_list

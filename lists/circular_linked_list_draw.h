// The pictures of the circular linked list (lists/circular_linked_list.h), for the drawing build only.
#pragma once

#include "lists/circular_linked_list.h"
#include "lists/list_captions_draw.h"
#include "pictures/dot.h"

namespace jaryo::circular_linked_list {

// Draws the list: CL pointing at the first node, each node a box of its data and its link,
// the last node's link back to the first; the nodes just inserted, found or deleted marked.
void draw_circular_list(dot::Picture* picture, const CircularList* list);

// The events the hooks of circular_linked_list.cpp name: a node made (marked as inserted), found, or about
// to be freed (kept in its place in the next picture, its data in that picture's caption), and
// the list shown, as its print does.
void node_made(const CircularNode* node);
void node_found(const CircularNode* node);
void node_deleted(const CircularNode* old);
void list_shown(const CircularList* list);

}  // namespace jaryo::circular_linked_list

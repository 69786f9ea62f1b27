// The pictures of the singly linked list (lists/linked_list.h), for the drawing build only.
#pragma once

#include "lists/linked_list.h"
#include "lists/list_captions_draw.h"
#include "pictures/dot.h"

namespace jaryo::linked_list {

// Draws the list: L pointing at the first node, each node a box of its data and its link, the
// last link NULL; the nodes just inserted, found or deleted are marked.
void draw_list(dot::Picture* picture, const LinkedList* list);

}  // namespace jaryo::linked_list

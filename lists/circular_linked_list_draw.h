// The pictures of the circular linked list (lists/circular_linked_list.h), for the drawing build only.
#pragma once

#include "lists/circular_linked_list.h"
#include "lists/list_captions_draw.h"
#include "pictures/dot.h"

namespace jaryo::circular_linked_list {

// Draws the list: CL pointing at the first node, each node a box of its data and its link,
// the last node's link back to the first; the nodes just inserted, found or deleted marked.
void draw_circular_list(dot::Picture* picture, const CircularList* list);

}  // namespace jaryo::circular_linked_list

// The pictures of the breadth-first search (graphs/breadth_first_search.h), for the drawing build only.
#pragma once

#include "graphs/breadth_first_search.h"
#include "pictures/dot.h"

namespace jaryo::breadth_first_search {

// Draws the adjacency lists with the vertices visited so far, and the queue of the vertices
// reached whose lists are still to be read, the entries just put in and taken out marked.
void draw_search(dot::Picture* picture, const adjacency_list::ListGraph* graph,
                 const linked_queue::LinkedQueue<int>* Q);

}  // namespace jaryo::breadth_first_search

// The pictures of the breadth-first search (graphs/breadth_first_search.h), for the drawing build only.
#pragma once

#include "graphs/breadth_first_search.h"
#include "pictures/dot.h"

namespace jaryo::breadth_first_search {

// Draws the search when it has just reached a vertex from `from` (the start: from itself):
// the graph with the vertices coloured unvisited, in the queue, just reached or done, their
// visit numbers and the search tree's edges; the queue of vertex letters, the entry just put
// in marked and those taken out since the last picture removed; and the adjacency lists.
void draw_search(dot::Picture* picture, const adjacency_list::ListGraph* graph,
                 const linked_queue::LinkedQueue<int>* Q, int from);

// The event of the search: it has just reached `vertex` from `from` (the start: from itself),
// and takes the picture draw_search draws then.
void reached(const adjacency_list::ListGraph* graph, const linked_queue::LinkedQueue<int>* Q, int vertex,
             int from);

}  // namespace jaryo::breadth_first_search

// The pictures of the depth-first search (graphs/depth_first_search.h), for the drawing build only.
#pragma once

#include "graphs/depth_first_search.h"
#include "pictures/dot.h"

namespace jaryo::depth_first_search {

// Draws the search when it has just reached a vertex from `from` (the start: from itself):
// the graph with the vertices coloured unvisited, on the stack, just reached or done, their
// visit numbers and the search tree's edges; the stack of vertex letters, the entry just
// pushed marked and those popped since the last picture removed; and the adjacency lists.
void draw_search(dot::Picture* picture, const adjacency_list::ListGraph* graph, int from);

// The event of the search: it has just reached `vertex` from `from` (the start: from itself),
// and takes the picture draw_search draws then.
void reached(const adjacency_list::ListGraph* graph, int vertex, int from);

}  // namespace jaryo::depth_first_search

// Depth-first search of an adjacency-list graph without recursion: the vertices wait on the
// program's linked stack of vertex numbers.
#pragma once

#include "graphs/adjacency_list.h"
#include "pictures/picture.h"

namespace jaryo::depth_first_search {

// Walks `graph` from vertex `v`, printing " %c" with each vertex's letter when the walk first
// reaches it. Each vertex reached is pushed, marked and printed, and the scan starts over at
// the head of its list; a list with nothing new left pops the stack, and the scan goes on in
// the list of the vertex that pop returns. The walk ends when pop empties the stack, which
// can be before every vertex reachable from `v` has been printed. The `visited` marks must
// all be 0 beforehand; every vertex reached is left marked 1. Every node pushed is popped
// and freed.
void depth_first_search(adjacency_list::ListGraph* graph, int v);

#ifdef JARYO_DRAWING
// Draws the adjacency lists with the vertices visited so far, and the stack of the vertices
// still to come back to, the entries just pushed and popped marked.
void draw_search(dot::Picture* picture, const adjacency_list::ListGraph* graph);
#endif

}  // namespace jaryo::depth_first_search

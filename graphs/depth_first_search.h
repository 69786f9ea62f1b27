// Depth-first search of an adjacency-list graph without recursion: the vertices wait on the
// program's linked stack of vertex numbers.
#pragma once

#include "graphs/adjacency_list.h"

namespace jaryo::depth_first_search {

// Walks `graph` from vertex `v`, printing " %c" with each vertex's letter when the walk first
// reaches it. Each vertex reached is pushed, marked and printed, and the scan starts over at
// the head of its list; a list with nothing new left pops the stack, and the scan goes on in
// the list of the vertex that pop returns. The walk ends when pop empties the stack, which
// can be before every vertex reachable from `v` has been printed. The `visited` marks must
// all be 0 beforehand; every vertex reached is left marked 1. Every node pushed is popped
// and freed.
void depth_first_search(adjacency_list::ListGraph* graph, int v);

}  // namespace jaryo::depth_first_search

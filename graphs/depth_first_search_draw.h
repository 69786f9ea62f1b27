// The pictures of the depth-first search (graphs/depth_first_search.h), for the drawing build only.
#pragma once

#include "graphs/depth_first_search.h"
#include "pictures/dot.h"

namespace jaryo::depth_first_search {

// Draws the adjacency lists with the vertices visited so far, and the stack of the vertices
// still to come back to, the entries just pushed and popped marked.
void draw_search(dot::Picture* picture, const adjacency_list::ListGraph* graph);

}  // namespace jaryo::depth_first_search

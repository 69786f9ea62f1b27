// The pictures of the adjacency list (graphs/adjacency_list.h), for the drawing build only.
#pragma once

#include "graphs/adjacency_list.h"
#include "pictures/dot.h"

namespace jaryo::adjacency_list {

// Draws the heads of the n vertices' lists as a column of pointer cells, each with its chain
// of entries, the letter of the neighbour in each; the heads of the vertices a search has
// visited are shaded, the one it has just reached marked.
void draw_adj_lists(dot::Picture* picture, const ListGraph* graph);

}  // namespace jaryo::adjacency_list

// The pictures of the adjacency matrix (graphs/adjacency_matrix.h), for the drawing build only.
#pragma once

#include "graphs/adjacency_matrix.h"
#include "pictures/dot.h"

namespace jaryo::adjacency_matrix {

// Draws the graph as vertices and edges (arrows, or lines when the matrix is symmetric) beside
// the top-left n by n block of the matrix as a table, one row of cells per vertex named by its
// letter, the columns by theirs, the entries 1 marking its edges.
void draw_adj_matrix(dot::Picture* picture, const MatrixGraph* graph);

// The event of the print: the graph's matrix have just been printed. A graph of no vertex
// takes no picture; any other the one draw_adj_matrix draws.
void printed(const MatrixGraph* graph);

}  // namespace jaryo::adjacency_matrix

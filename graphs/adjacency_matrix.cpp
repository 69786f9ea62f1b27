// A graph held as an adjacency matrix (see adjacency_matrix.h).
#include "graphs/adjacency_matrix.h"

#include <cstdio>

#include "graphs/vertices.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "graphs/adjacency_matrix_draw.h"
#endif

namespace jaryo::adjacency_matrix {

using namespace jaryo::vertices;

// Keeps a directed graph as a vertex count and a square table of 0 and 1. init_graph must come
// first: insert_vertex only raises the count and relies on the new row and column being 0 already.
// Both inserts check before they write, so a refused one leaves the graph unchanged.
void init_graph(MatrixGraph* graph) {
    graph->n = 0;
    for (int u = 0; u < MAX_VERTICES; u++) {
        for (int v = 0; v < MAX_VERTICES; v++) graph->adj_matrix[u][v] = 0;
    }
}

void insert_vertex(MatrixGraph* graph, [[maybe_unused]] int v) {
    if (!has_room_for_vertex(graph->n, MAX_VERTICES)) return;
    graph->n++;
}

void insert_edge(MatrixGraph* graph, int u, int v) {
    if (!are_vertices(graph->n, u, v)) return;
    graph->adj_matrix[u][v] = 1;
}

void print_adj_matrix(MatrixGraph* graph) {
    for (int i = 0; i < graph->n; i++) {
        std::printf("\n\t\t");
        for (int j = 0; j < graph->n; j++) std::printf("%2d", graph->adj_matrix[i][j]);
    }
    JARYO_PICTURE(printed(graph));
}

}  // namespace jaryo::adjacency_matrix

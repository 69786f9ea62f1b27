// The sample graph G9 that both searches walk: seven vertices, A to G, and eight undirected
// edges, A-B, A-C, B-D, B-E, C-E, D-G, E-G and F-G.
#pragma once

#include "graphs/adjacency_list.h"

namespace jaryo::sample_g9 {

// Inserts the vertices A to G and both directions of every edge of G9 into the empty graph
// `graph`, each vertex's neighbours from the highest letter down, so that every list reads
// in ascending order: A: B C, B: A D E, C: A E, D: B G, E: B C G, F: G, G: D E F.
inline void insert_g9(adjacency_list::ListGraph* graph) {
    for (int v = 0; v < 7; v++) insert_vertex(graph, v);
    const int edges[][2] = {{0, 2}, {0, 1}, {1, 4}, {1, 3}, {1, 0}, {2, 4}, {2, 0}, {3, 6},
                            {3, 1}, {4, 6}, {4, 2}, {4, 1}, {5, 6}, {6, 5}, {6, 4}, {6, 3}};
    for (const auto& edge : edges) insert_edge(graph, edge[0], edge[1]);
}

}  // namespace jaryo::sample_g9

// The sample graph G9 that both searches walk: seven vertices, A to G, and eight undirected
// edges, A-B, A-C, B-D, B-E, C-E, D-G, E-G and F-G.
#pragma once

#include "common/allocate.h"
#include "graphs/adjacency_list.h"

namespace jaryo::sample_g9 {

// Returns a new graph G9 with the searches' vertex limit of 10 and no vertex visited: the
// vertices A to G and both directions of every edge, each vertex's neighbours inserted from
// the highest letter down, so that every list reads in ascending order: A: B C, B: A D E,
// C: A E, D: B G, E: B C G, F: G, G: D E F. The record comes from allocate_record; it and its
// nodes are never freed.
inline adjacency_list::ListGraph* new_g9() {
    adjacency_list::ListGraph* graph = allocate_record<adjacency_list::ListGraph>();
    init_graph(graph, 10);
    for (int v = 0; v < 7; v++) insert_vertex(graph, v);
    const int edges[][2] = {{0, 2}, {0, 1}, {1, 4}, {1, 3}, {1, 0}, {2, 4}, {2, 0}, {3, 6},
                            {3, 1}, {4, 6}, {4, 2}, {4, 1}, {5, 6}, {6, 5}, {6, 4}, {6, 3}};
    for (const auto& edge : edges) insert_edge(graph, edge[0], edge[1]);
    return graph;
}

}  // namespace jaryo::sample_g9

// Dijkstra's shortest paths from one vertex of the weight matrix, printed stage by stage: the
// set S of vertices whose distance is final and the distances found so far.
#pragma once

#include "graphs/weight_matrix.h"

namespace jaryo::dijkstra {

using weight_matrix::MAX_VERTICES;

// distance[v]: the shortest length from the start to v found so far.
extern int distance[MAX_VERTICES];

// settled[v]: 1 when v belongs to S, else 0.
extern int settled[MAX_VERTICES];

// Finds the shortest paths from `start` over the vertices 0 to n - 1 (n at most
// MAX_VERTICES) and prints stage 0, the start alone in S, and then one stage per vertex
// added to S, n stages in all.
void dijkstra(int start, int n);

// Returns the vertex among 0 to n - 1 that is not in S and has the smallest distance, the
// lowest-numbered one among equals; -1 when every vertex is in S.
int next_vertex(int n);

// Prints the line of stage `stage`: its number, S in letter order and the distances of all
// MAX_VERTICES vertices. Returns stage + 1, the number of the next stage.
int print_stage(int stage);

}  // namespace jaryo::dijkstra

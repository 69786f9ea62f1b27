// A graph held as an adjacency matrix: entry [u][v] is 1 when there is an edge from u to v.
#pragma once

namespace jaryo::adjacency_matrix {

// The vertex limit of a MatrixGraph.
constexpr int MAX_VERTICES = 30;

// One graph; vertices are numbered 0 to n - 1 in the order they were inserted.
struct MatrixGraph {
    int n;                                       // vertices in use, 0 to MAX_VERTICES
    int adj_matrix[MAX_VERTICES][MAX_VERTICES];  // 1 for an edge from row to column, else 0
};

// Makes `graph` empty: no vertices, and every entry of the whole matrix 0.
void init_graph(MatrixGraph* graph);

// Adds the next vertex, numbered with the old count; `v` is not examined. A graph that
// already holds MAX_VERTICES vertices prints "\n 그래프 정점의 개수를 초과하였습니다!" and
// stays as it is.
void insert_vertex(MatrixGraph* graph, int v);

// Adds the edge from `u` to `v` (one direction only; entering it again changes nothing). An
// endpoint that is not a vertex of the graph prints "\n 그래프에 없는 정점입니다!" and
// changes nothing.
void insert_edge(MatrixGraph* graph, int u, int v);

// Prints the top-left n by n block, each row as "\n\t\t" and its entries with "%2d".
// A graph without vertices prints nothing.
void print_adj_matrix(MatrixGraph* graph);

}  // namespace jaryo::adjacency_matrix

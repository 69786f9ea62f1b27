// graph_matrix: four small sample graphs, G1 and G2 undirected (each edge entered once in
// each direction), G3 and G4 directed, each held as an adjacency matrix and printed as a
// square of 0s and 1s.
//
// Run it with ./run graph_matrix. Its trace begins (each matrix row after two tabs):
//
//    G1의 인접 행렬
//                   0 1 0 1
//                   1 0 1 1
#include <cstdio>

#include "common/allocate.h"
#include "graphs/adjacency_matrix.h"

using jaryo::allocate_record;
using namespace jaryo::adjacency_matrix;

int main() {
    MatrixGraph* G1 = allocate_record<MatrixGraph>();
    MatrixGraph* G2 = allocate_record<MatrixGraph>();
    MatrixGraph* G3 = allocate_record<MatrixGraph>();
    MatrixGraph* G4 = allocate_record<MatrixGraph>();
    init_graph(G1);
    init_graph(G2);
    init_graph(G3);
    init_graph(G4);

    // G1: undirected, every pair of its four vertices joined except A and C.
    for (int v = 0; v < 4; v++) insert_vertex(G1, v);
    const int G1_edges[][2] = {{0, 1}, {0, 3}, {1, 0}, {1, 2}, {1, 3},
                               {2, 1}, {2, 3}, {3, 0}, {3, 1}, {3, 2}};
    for (const auto& edge : G1_edges) insert_edge(G1, edge[0], edge[1]);
    std::printf("\n G1의 인접 행렬");
    print_adj_matrix(G1);

    // G2: undirected, a triangle.
    for (int v = 0; v < 3; v++) insert_vertex(G2, v);
    const int G2_edges[][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}};
    for (const auto& edge : G2_edges) insert_edge(G2, edge[0], edge[1]);
    std::printf("\n\n G2의 인접 행렬");
    print_adj_matrix(G2);

    // G3: directed, every edge from a vertex to a later one; D has none of its own.
    for (int v = 0; v < 4; v++) insert_vertex(G3, v);
    const int G3_edges[][2] = {{0, 1}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    for (const auto& edge : G3_edges) insert_edge(G3, edge[0], edge[1]);
    std::printf("\n\n G3의 인접 행렬");
    print_adj_matrix(G3);

    // G4: directed, A and B both ways, and both of them to C.
    for (int v = 0; v < 3; v++) insert_vertex(G4, v);
    const int G4_edges[][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 2}};
    for (const auto& edge : G4_edges) insert_edge(G4, edge[0], edge[1]);
    std::printf("\n\n G4의 인접 행렬");
    print_adj_matrix(G4);

    std::getchar();
    return 0;
}

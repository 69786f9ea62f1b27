// graph_list: the four sample graphs of graph_matrix, G1 to G4, held as adjacency lists and
// printed one vertex's list a line. Each edge goes to the front of its list, and the script
// enters each vertex's neighbours from the highest letter down, so the lists read in
// ascending order.
//
// Run it with ./run graph_list. Its trace begins (each list after two tabs):
//
//    G1의 인접 리스트
//                  정점 A의 인접 리스트 -> B -> D
//                  정점 B의 인접 리스트 -> A -> C -> D
#include <cstdio>

#include "common/allocate.h"
#include "graphs/adjacency_list.h"

using jaryo::allocate_record;
using namespace jaryo::adjacency_list;

int main() {
    ListGraph* G1 = allocate_record<ListGraph>();
    ListGraph* G2 = allocate_record<ListGraph>();
    ListGraph* G3 = allocate_record<ListGraph>();
    ListGraph* G4 = allocate_record<ListGraph>();
    init_graph(G1, MAX_VERTICES);  // up to 30 vertices
    init_graph(G2, MAX_VERTICES);  // up to 30 vertices
    init_graph(G3, MAX_VERTICES);  // up to 30 vertices
    init_graph(G4, MAX_VERTICES);  // up to 30 vertices

    // G1: undirected, every pair of its four vertices joined except A and C.
    for (int v = 0; v < 4; v++) insert_vertex(G1, v);
    const int G1_edges[][2] = {{0, 3}, {0, 1}, {1, 3}, {1, 2}, {1, 0},
                               {2, 3}, {2, 1}, {3, 2}, {3, 1}, {3, 0}};
    for (const auto& edge : G1_edges) insert_edge(G1, edge[0], edge[1]);
    std::printf("\n G1의 인접 리스트");
    print_adj_lists(G1, Heading::spaced);

    // G2: undirected, a triangle.
    for (int v = 0; v < 3; v++) insert_vertex(G2, v);
    const int G2_edges[][2] = {{0, 2}, {0, 1}, {1, 2}, {1, 0}, {2, 1}, {2, 0}};
    for (const auto& edge : G2_edges) insert_edge(G2, edge[0], edge[1]);
    std::printf("\n\n G2의 인접 리스트");
    print_adj_lists(G2, Heading::spaced);

    // G3: directed, every edge from a vertex to a later one; D's list stays empty.
    for (int v = 0; v < 4; v++) insert_vertex(G3, v);
    const int G3_edges[][2] = {{0, 3}, {0, 1}, {1, 3}, {1, 2}, {2, 3}};
    for (const auto& edge : G3_edges) insert_edge(G3, edge[0], edge[1]);
    std::printf("\n\n G3의 인접 리스트");
    print_adj_lists(G3, Heading::spaced);

    // G4: directed, A and B both ways, and both of them to C.
    for (int v = 0; v < 3; v++) insert_vertex(G4, v);
    const int G4_edges[][2] = {{0, 2}, {0, 1}, {1, 2}, {1, 0}};
    for (const auto& edge : G4_edges) insert_edge(G4, edge[0], edge[1]);
    std::printf("\n\n G4의 인접 리스트");
    print_adj_lists(G4, Heading::spaced);

    std::getchar();
    return 0;
}

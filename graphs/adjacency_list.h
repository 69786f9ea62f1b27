// A graph held as adjacency lists: one linked list of neighbours per vertex, the newest
// entry first. Each program states its variant (vertex limit, visited marks, heading) once,
// as the template argument of ListGraph.
#pragma once

#include <cstdio>

#include "common/allocate.h"
#include "graphs/vertices.h"

namespace jaryo::adjacency_list {

// One entry of a vertex's list: an edge to `vertex`.
struct GraphNode {
    int vertex;       // number of the neighbour
    GraphNode* link;  // next entry of the same list, or null
};

// What tells the programs' graphs apart.
struct ListVariant {
    int max_vertices;       // the vertex limit
    bool marks_visits;      // whether the graph carries `visited` marks for a search
    bool blank_in_heading;  // "정점 A의 인접 리스트" (true) or "정점A의 인접 리스트" (false)
};

// One graph; vertices are numbered 0 to n - 1 in the order they were inserted.
template <ListVariant V>
struct ListGraph {
    int n;                                // vertices in use, 0 to V.max_vertices
    GraphNode* adj_list[V.max_vertices];  // first entry of each vertex's list, or null
};

// A graph to be searched has, after its lists, a mark per vertex.
template <ListVariant V>  // clang-format off
    requires(V.marks_visits)
struct ListGraph<V> {  // clang-format on
    int n;
    GraphNode* adj_list[V.max_vertices];
    int visited[V.max_vertices];  // 1 once the search has reached the vertex, else 0
};

// Makes `graph` empty: no vertices, every list empty and, in a graph to be searched, no
// vertex visited.
template <ListVariant V>
void init_graph(ListGraph<V>* graph) {
    graph->n = 0;
    for (int v = 0; v < V.max_vertices; v++) {
        if constexpr (V.marks_visits) graph->visited[v] = 0;
        graph->adj_list[v] = nullptr;
    }
}

// Adds the next vertex, numbered with the old count; `v` is not examined. A graph at its
// vertex limit prints "\n 그래프 정점의 개수를 초과하였습니다!" and stays as it is.
template <ListVariant V>
void insert_vertex(ListGraph<V>* graph, [[maybe_unused]] int v) {
    if (!vertices::has_room_for_vertex(graph->n, V.max_vertices)) return;
    graph->n++;
}

// Puts an entry for the edge from `u` to `v` at the front of u's list (one direction only;
// an edge entered twice is listed twice). An endpoint that is not a vertex of the graph
// prints "\n 그래프에 없는 정점입니다!" and allocates nothing. The node is never freed.
template <ListVariant V>
void insert_edge(ListGraph<V>* graph, int u, int v) {
    if (!vertices::are_vertices(graph->n, u, v)) return;
    GraphNode* node = allocate_record<GraphNode>();
    node->vertex = v;
    node->link = graph->adj_list[u];  // the old first entry comes after the new one
    graph->adj_list[u] = node;
}

// Prints each vertex's heading and then its list, " -> B" an entry, from the first entry.
// A graph without vertices prints nothing.
template <ListVariant V>
void print_adj_lists(ListGraph<V>* graph) {
    for (int i = 0; i < graph->n; i++) {
        if constexpr (V.blank_in_heading) {
            std::printf("\n\t\t정점 %c의 인접 리스트", vertices::vertex_letter(i));
        } else {
            std::printf("\n\t\t정점%c의 인접 리스트", vertices::vertex_letter(i));
        }
        for (GraphNode* p = graph->adj_list[i]; p != nullptr; p = p->link) {
            std::printf(" -> %c", vertices::vertex_letter(p->vertex));
        }
    }
}

}  // namespace jaryo::adjacency_list

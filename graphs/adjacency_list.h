// A graph held as adjacency lists: one linked list of neighbours per vertex, the newest
// entry first. Each program gives its graph a vertex limit when it clears it, and says how
// the headings are spaced when it prints the lists.
#pragma once

namespace jaryo::adjacency_list {

// The room of every ListGraph: the largest vertex limit a program gives (graph_list's 30).
inline constexpr int MAX_VERTICES = 30;

// One entry of a vertex's list: an edge to `vertex`.
struct GraphNode {
    int vertex;       // number of the neighbour
    GraphNode* link;  // next entry of the same list, or null
};

// One graph; vertices are numbered 0 to n - 1 in the order they were inserted.
struct ListGraph {
    int n;                              // vertices in use, 0 to max_vertices
    GraphNode* adj_list[MAX_VERTICES];  // first entry of each vertex's list, or null
    int visited[MAX_VERTICES];          // for a search: 1 once it has reached the vertex, else 0
    int max_vertices;                   // this graph's vertex limit, 1 to MAX_VERTICES
};

// Makes `graph` empty, with the vertex limit `max_vertices` (1 to MAX_VERTICES; graph_list
// gives 30, the two searches 10): no vertices, every list empty, no vertex visited.
void init_graph(ListGraph* graph, int max_vertices);

// Adds the next vertex, numbered with the old count; `v` is not examined. A graph at its
// vertex limit prints "\n 그래프 정점의 개수를 초과하였습니다!" and stays as it is.
void insert_vertex(ListGraph* graph, int v);

// Puts an entry for the edge from `u` to `v` at the front of u's list (one direction only;
// an edge entered twice is listed twice). An endpoint that is not a vertex of the graph
// prints "\n 그래프에 없는 정점입니다!" and allocates nothing. The node is never freed.
void insert_edge(ListGraph* graph, int u, int v);

// How print_adj_lists writes the heading of a vertex's list.
enum class Heading {
    spaced,  // "정점 A의 인접 리스트" (graph_list, graph_bfs)
    joined,  // "정점A의 인접 리스트" (graph_dfs)
};

// Prints each vertex's heading after "\n\t\t" and then its list, " -> B" an entry, from the
// first entry. A graph without vertices prints nothing.
void print_adj_lists(const ListGraph* graph, Heading heading);

}  // namespace jaryo::adjacency_list

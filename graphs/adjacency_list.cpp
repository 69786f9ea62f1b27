// A graph held as adjacency lists (see adjacency_list.h).
#include "graphs/adjacency_list.h"

#include <cstdio>

#include "common/allocate.h"
#include "graphs/vertices.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "graphs/adjacency_list_draw.h"
#endif

namespace jaryo::adjacency_list {

using namespace jaryo::vertices;

void init_graph(ListGraph* graph, int max_vertices) {
    graph->n = 0;
    graph->max_vertices = max_vertices;
    for (int v = 0; v < MAX_VERTICES; v++) {
        graph->visited[v] = 0;
        graph->adj_list[v] = nullptr;
    }
}

void insert_vertex(ListGraph* graph, [[maybe_unused]] int v) {
    if (!has_room_for_vertex(graph->n, graph->max_vertices)) return;
    graph->n++;
}

void insert_edge(ListGraph* graph, int u, int v) {
    if (!are_vertices(graph->n, u, v)) return;
    GraphNode* node = allocate_record<GraphNode>();
    node->vertex = v;
    node->link = graph->adj_list[u];  // the old first entry comes after the new one
    graph->adj_list[u] = node;
}

void print_adj_lists(const ListGraph* graph, Heading heading) {
    for (int i = 0; i < graph->n; i++) {
        if (heading == Heading::spaced) {
            std::printf("\n\t\t정점 %c의 인접 리스트", vertex_letter(i));
        } else {
            std::printf("\n\t\t정점%c의 인접 리스트", vertex_letter(i));
        }
        for (const GraphNode* p = graph->adj_list[i]; p != nullptr; p = p->link) {
            std::printf(" -> %c", vertex_letter(p->vertex));
        }
    }
    JARYO_PICTURE(printed(graph));
}

}  // namespace jaryo::adjacency_list

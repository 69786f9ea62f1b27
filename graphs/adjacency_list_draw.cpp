// The pictures of the adjacency list (see adjacency_list_draw.h).
#include "graphs/adjacency_list_draw.h"

#include <cstdio>

#include "graphs/vertices.h"

namespace jaryo::adjacency_list {

using namespace jaryo::dot;
using namespace jaryo::vertices;

namespace {

// The head column, each head coloured by states[v] (null: all plain), and the lists.
void draw_heads_and_lists(Picture* picture, const ListGraph* graph, const Mark* states) {
    begin_cells(picture, "adj_list", 0, Cells::column);
    stand_column_top_down(picture);
    index_cells_by_letter(picture);
    for (int i = 0; i < graph->n; i++) {
        // The cell is known by the address of its slot in adj_list, the same address the searches
        // mark when they reach a vertex and note_visit asks about.
        draw_pointer_cell(picture, &graph->adj_list[i], graph->adj_list[i],
                          states == nullptr ? Mark::none : states[i]);
    }
    end_cells(picture);
    for (int i = 0; i < graph->n; i++) {
        for (const GraphNode* p = graph->adj_list[i]; p != nullptr; p = p->link) {
            draw_node(picture, p, element_text(vertex_letter(p->vertex)).text, p->link);
        }
    }
}

// Whether the list of u holds an edge to v.
bool has_edge(const ListGraph* graph, int u, int v) {
    // Walks the whole list when v is absent, so a vertex with an empty list answers false at once.
    for (const GraphNode* p = graph->adj_list[u]; p != nullptr; p = p->link) {
        if (p->vertex == v) return true;
    }
    return false;
}

}  // namespace

void draw_adj_lists(Picture* picture, const ListGraph* graph) {
    set_caption(picture, "인접 리스트: 정점마다 이웃 정점의 연결 리스트");
    draw_heads_and_lists(picture, graph, nullptr);
}

// Finds the vertex through the mark on its head, not through the visited array, which does not
// tell the newest visit from older ones. Call it once per picture, since a second call with the
// same mark would give the vertex another number.
int note_visit(SearchView* view, const ListGraph* graph, int from) {
    int reached = -1;
    for (int v = 0; v < graph->n; v++) {
        if (mark_of(&graph->adj_list[v]) == Mark::found) reached = v;
    }
    // Leaves before anything is written, so a call without a marked head keeps the numbers and
    // parents as they were.
    if (reached < 0) return -1;
    if (from == reached) {  // the start: a new search
        // Clears all MAX_VERTICES entries, not just the first n, so nothing from an earlier search
        // of a larger graph stays behind.
        for (int v = 0; v < MAX_VERTICES; v++) {
            view->order[v] = 0;
            view->parent[v] = -1;
        }
        view->visits = 0;
    }
    // Counting up before storing gives the start 1 and leaves 0 to mean not reached. If A starts
    // and C is reached from A, order[0] is 1, order[2] is 2 and parent[2] is 0.
    view->order[reached] = ++view->visits;
    view->parent[reached] = from == reached ? -1 : from;
    view->reached = reached;
    return reached;
}

void draw_search_graph(Picture* picture, const ListGraph* graph, const SearchView* view,
                       const char* waiting) {
    char waiting_word[64];
    std::snprintf(waiting_word, sizeof waiting_word, "%s에 있는 정점", waiting);
    name_mark(picture, Mark::found, "방금 방문한 정점");
    name_mark(picture, Mark::waiting, waiting_word);
    name_mark(picture, Mark::settled, "방문을 마친 정점, 탐색 트리의 간선");
    letter_removed_vertex_numbers(picture);
    begin_group(picture, "그래프 (정점 아래: 방문 순서)");
    for (int v = 0; v < graph->n; v++) {
        const char letter[2] = {vertex_letter(v), '\0'};
        char order[16];
        std::snprintf(order, sizeof order, "%d", view->order[v]);
        // Circles are known by their slot in visited and list heads by their slot in adj_list, so
        // one vertex can stand in the same picture as both. The edges below must use the visited
        // addresses to meet the circles.
        draw_noted_vertex(picture, &graph->visited[v], letter, view->order[v] > 0 ? order : nullptr,
                          view->state[v]);
    }
    for (int u = 0; u < graph->n; u++) {
        // Starting at u + 1 takes each pair once, so entries for both A to C and C to A give a
        // single line, and an edge from a vertex to itself is not drawn.
        for (int v = u + 1; v < graph->n; v++) {
            if (!has_edge(graph, u, v) && !has_edge(graph, v, u)) continue;
            // Either end may be the parent, because u is just the lower number. A parent of -1
            // matches no vertex, so it marks no edge.
            const bool tree_edge = view->parent[v] == u || view->parent[u] == v;
            draw_marked_edge(picture, &graph->visited[u], &graph->visited[v], false, nullptr,
                             tree_edge ? Mark::settled : Mark::none);
        }
    }
    end_group(picture);
    draw_heads_and_lists(picture, graph, view->state);
}

void printed(const ListGraph* graph) {
    if (graph->n > 0) take_picture(draw_adj_lists, graph);
}

}  // namespace jaryo::adjacency_list

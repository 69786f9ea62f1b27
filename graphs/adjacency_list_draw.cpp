// The pictures of the adjacency list (see adjacency_list_draw.h).
#include "graphs/adjacency_list_draw.h"

#include <cstdio>

#include "graphs/vertices.h"

namespace jaryo::adjacency_list {

using namespace jaryo::dot;
using namespace jaryo::vertices;

void draw_adj_lists(Picture* picture, const ListGraph* graph) {
    set_caption(picture, "인접 리스트");
    name_mark(picture, Mark::settled, "방문함");
    name_mark(picture, Mark::found, "방금 방문");
    begin_cells(picture, "adj_list", 0, Cells::column);
    for (int i = 0; i < graph->n; i++) {
        draw_pointer_cell(picture, &graph->adj_list[i], graph->adj_list[i],
                          graph->visited[i] == 1 ? Mark::settled : Mark::none);
    }
    end_cells(picture);
    for (int i = 0; i < graph->n; i++) {
        for (const GraphNode* p = graph->adj_list[i]; p != nullptr; p = p->link) {
            draw_node(picture, p, element_text(vertex_letter(p->vertex)).text, p->link);
        }
    }
}

}  // namespace jaryo::adjacency_list

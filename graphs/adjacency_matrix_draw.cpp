// The pictures of the adjacency matrix (see adjacency_matrix_draw.h).
#include "graphs/adjacency_matrix_draw.h"

#include <cstdio>

#include "graphs/vertices.h"

namespace jaryo::adjacency_matrix {

using namespace jaryo::dot;
using namespace jaryo::vertices;

namespace {

bool is_symmetric(const MatrixGraph* graph) {
    for (int i = 0; i < graph->n; i++) {
        for (int j = 0; j < i; j++) {
            if (graph->adj_matrix[i][j] != graph->adj_matrix[j][i]) return false;
        }
    }
    return true;
}

// The graph the matrix holds, in a frame: each vertex a circle known by its row, each edge an
// arrow, or a plain line drawn once for the two entries of an undirected graph's edge.
void draw_graph(Picture* picture, const MatrixGraph* graph) {
    const bool undirected = is_symmetric(graph);
    begin_group(picture, "그래프");
    for (int i = 0; i < graph->n; i++) {
        const char letter[2] = {vertex_letter(i), '\0'};
        draw_vertex(picture, graph->adj_matrix[i], letter, Mark::none);
    }
    for (int i = 0; i < graph->n; i++) {
        for (int j = undirected ? i : 0; j < graph->n; j++) {
            if (graph->adj_matrix[i][j] == 1)
                draw_edge(picture, graph->adj_matrix[i], graph->adj_matrix[j], !undirected);
        }
    }
    end_group(picture);
}

}  // namespace

void draw_adj_matrix(Picture* picture, const MatrixGraph* graph) {
    set_caption(picture, "인접 행렬: 행의 정점에서 열의 정점으로 가는 간선이 있으면 1");
    lay_out_top_down(picture);
    keep_rows_in_order(picture);
    draw_graph(picture, graph);
    for (int i = 0; i < graph->n; i++) {
        const char row_name[2] = {vertex_letter(i), '\0'};
        begin_cells(picture, row_name, 0, Cells::row);
        index_cells_by_letter(picture);
        for (int j = 0; j < graph->n; j++) {
            const int* entry = &graph->adj_matrix[i][j];
            draw_int_cell(picture, entry, Mark::none);  // an edge is data, not a mark: its 1 says it
        }
        end_cells(picture);
    }
}

void printed(const MatrixGraph* graph) {
    if (graph->n > 0) take_picture(draw_adj_matrix, graph);
}

}  // namespace jaryo::adjacency_matrix

// The sample weighted graph and the printing of lengths (see weight_matrix.h).
#include "graphs/weight_matrix.h"

#include <cstdio>

namespace jaryo::weight_matrix {

int weight[MAX_VERTICES][MAX_VERTICES] = {
    {0, 10, 5, INF, INF},   // from A
    {INF, 0, 2, 1, INF},    // from B
    {INF, 3, 0, 9, 2},      // from C
    {INF, INF, INF, 0, 4},  // from D
    {7, INF, INF, 6, 0},    // from E
};

void print_length(int length) {
    if (length == INF) {
        std::printf("%4c", '*');
    } else {
        std::printf("%4d", length);
    }
}

void print_lengths(const int (&row)[MAX_VERTICES]) {
    for (int length : row) print_length(length);
}

void print_weight_matrix() {
    std::printf("\n ********** 가중치 인접 행렬 **********\n\n");
    for (const auto& row : weight) {
        print_lengths(row);
        std::printf("\n\n");
    }
    JARYO_PICTURE(take_picture(draw_length_matrix, "weight", weight));
}

#ifdef JARYO_DRAWING
using namespace jaryo::dot;

void draw_length_cells(Picture* picture, const char* name, const int (&row)[MAX_VERTICES]) {
    begin_cells(picture, name, 0, Cells::row);
    for (const int& length : row) {
        if (length == INF) {
            draw_cell(picture, &length, "*", Mark::none);
        } else {
            draw_int_cell(picture, &length, Mark::none);
        }
    }
    end_cells(picture);
}

void draw_length_matrix(Picture* picture, const char* name, const int (*matrix)[MAX_VERTICES]) {
    set_caption(picture, "최단 경로 길이 행렬");
    lay_out_top_down(picture);
    keep_rows_in_order(picture);
    name_mark(picture, Mark::compared, "줄어든 길이");
    for (int i = 0; i < MAX_VERTICES; i++) {
        char row_name[32];
        std::snprintf(row_name, sizeof row_name, "%s[%d]", name, i);
        draw_length_cells(picture, row_name, matrix[i]);
    }
}
#endif

}  // namespace jaryo::weight_matrix

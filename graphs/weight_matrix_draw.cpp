// The pictures of the weight matrix (see weight_matrix_draw.h).
#include "graphs/weight_matrix_draw.h"

#include <cstdio>

namespace jaryo::weight_matrix {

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

}  // namespace jaryo::weight_matrix

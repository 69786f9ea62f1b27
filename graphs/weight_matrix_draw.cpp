// The pictures of the weight matrix (see weight_matrix_draw.h).
#include "graphs/weight_matrix_draw.h"

#include <cstdio>

namespace jaryo::weight_matrix {

using namespace jaryo::dot;

// The text comes back inside the struct, so no caller shares or frees a buffer.
LengthText length_text(int length) {
    LengthText shown{};
    if (length == INF) {
        std::snprintf(shown.text, sizeof shown.text, "%s", "∞");
    } else {
        std::snprintf(shown.text, sizeof shown.text, "%d", length);
    }
    return shown;
}

void draw_infinity_note(Picture* picture) {
    draw_note(picture, "∞: 간선(경로)이 없음, 출력에서는 *");
}

void draw_length_grid(Picture* picture, const char* name, const int (*matrix)[MAX_VERTICES], int k) {
    begin_letter_grid(picture, name, MAX_VERTICES);
    for (int i = 0; i < MAX_VERTICES; i++) {
        for (int j = 0; j < MAX_VERTICES; j++) {
            // With k = 1, row B and column B are marked, 9 of the 25 cells. A k of -1 equals no
            // index, so no cell is marked here.
            const Mark state = i == k || j == k ? Mark::compared : Mark::none;
            // The temporary that length_text returns lives until this whole call ends, so its text
            // stays readable while draw_cell runs.
            draw_cell(picture, &matrix[i][j], length_text(matrix[i][j]).text, state);
        }
    }
    end_cells(picture);
}

void draw_weight_matrix(Picture* picture, const int (*matrix)[MAX_VERTICES]) {
    set_caption(picture, "가중치 인접 행렬: 행의 정점에서 열의 정점으로 가는 간선의 가중치");
    draw_infinity_note(picture);
    draw_length_grid(picture, "weight", matrix, -1);
}

void printed(const int (*matrix)[MAX_VERTICES]) {
    take_picture(draw_weight_matrix, matrix);
}

}  // namespace jaryo::weight_matrix

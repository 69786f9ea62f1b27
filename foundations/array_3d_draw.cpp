// The pictures of array_3d (see array_3d_draw.h).
#include "foundations/array_3d_draw.h"

#include <cstdio>

using namespace jaryo::dot;

namespace {

void draw_array(Picture* picture, const int* first, int filled) {
    const int row = (filled - 1) / 4;  // the row of four just filled
    format_caption(picture, "array[%d][%d]의 네 원소를 채웠습니다: 메모리에서 %d번째부터 %d번째까지", row / 3,
                   row % 3, filled - 3, filled);
    lay_out_top_down(picture);
    keep_rows_in_order(picture);
    name_mark(picture, Mark::unused, "아직 채우지 않은 원소");
    for (int i = 0; i < 2; i++) {
        char name[32];
        std::snprintf(name, sizeof name, "array[%d]", i);
        begin_group(picture, name);
        for (int j = 0; j < 3; j++) {
            std::snprintf(name, sizeof name, "array[%d][%d]", i, j);
            begin_cells(picture, name, 0, Cells::row);
            for (int k = 0; k < 4; k++) {
                const int n = (i * 3 + j) * 4 + k;  // the place of array[i][j][k] in memory
                if (n < filled) {
                    draw_int_cell(picture, first + n, n >= filled - 4 ? Mark::added : Mark::none);
                } else {
                    draw_cell(picture, first + n, "", Mark::unused);  // not filled: nothing to read
                }
            }
            end_cells(picture);
        }
        end_group(picture);
    }
}

}  // namespace

void row_filled(const int* first, int value) {
    take_picture(draw_array, first, value - 1);  // the elements numbered 1 to value - 1
}

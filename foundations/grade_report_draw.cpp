// The pictures of grade_report (see grade_report_draw.h).
#include "foundations/grade_report_draw.h"

#include <cstdio>

using namespace jaryo::dot;

// Draws the two parallel arrays one below the other; the year `shown` (its index) is the one
// just printed, in both.
void draw_arrays(Picture* picture, const int* score, const char* grade, int shown) {
    format_caption(picture, "%d학년: 같은 인덱스 %d의 score와 grade를 함께 출력했습니다", shown + 1, shown);
    lay_out_top_down(picture);
    keep_rows_in_order(picture);
    name_mark(picture, Mark::found, "지금 출력한 학년");
    begin_cells(picture, "score", 0, Cells::row);
    for (int i = 0; i < 3; i++) draw_int_cell(picture, &score[i], i == shown ? Mark::found : Mark::none);
    end_cells(picture);
    begin_cells(picture, "grade", 0, Cells::row);
    for (int i = 0; i < 3; i++) {
        draw_cell(picture, &grade[i], element_text(grade[i]).text, i == shown ? Mark::found : Mark::none);
    }
    end_cells(picture);
}

void printed(const int* score, const char* grade, int shown) {
    take_picture(draw_arrays, score, grade, shown);
}

// The pictures of student_input (see student_input_draw.h).
#include "foundations/student_input_draw.h"

#include <cstdio>

using namespace jaryo::dot;

// Draws the 3-D char array as two frames, one per student, each of the three strings read
// into it (name, department, number).
void draw_students(Picture* picture, char (*student)[3][20]) {
    set_caption(picture, "3차원 문자 배열 student");
    lay_out_top_down(picture);
    keep_rows_in_order(picture);
    for (int i = 0; i < 2; i++) {
        char name[32];
        std::snprintf(name, sizeof name, "student[%d]", i);
        begin_group(picture, name);
        for (int j = 0; j < 3; j++) {
            std::snprintf(name, sizeof name, "student[%d][%d]", i, j);
            begin_cells(picture, name, 0, Cells::row);
            hide_cell_indexes(picture);
            draw_cell(picture, student[i][j], student[i][j], Mark::none);
            end_cells(picture);
        }
        end_group(picture);
    }
}

void printed(char (*student)[3][20]) {
    take_picture(draw_students, student);
}

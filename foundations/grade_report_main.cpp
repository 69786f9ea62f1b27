// grade_report: a small table of the total score and letter grade of each school year, kept
// in two parallel arrays; element i of both belongs to year i + 1.
//
// Run it with ./run grade_report. Its trace:
//
//    *** 학년별 취득 학점 ***
//
//     1학년 : 총점 = 91, 등급 = A
//     2학년 : 총점 = 86, 등급 = B
//     3학년 : 총점 = 97, 등급 = A
#include <cstdio>

#include "pictures/picture.h"

#ifdef JARYO_DRAWING
using namespace jaryo::dot;

// Draws the two parallel arrays one below the other; the year `shown` (its index) is the one
// just printed, in both.
void draw_arrays(Picture* picture, const int* score, const char* grade, int shown) {
    set_caption(picture, "나란한 두 배열 score와 grade");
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
#endif

int main() {
    int score[3] = {91, 86, 97};
    char grade[3] = {'A', 'B', 'A'};  // three letters and no terminator: never printed as a string

    std::printf("\n *** 학년별 취득 학점 *** \n\n");
    for (int i = 0; i < 3; i++) {
        std::printf("%3d학년 : 총점 = %d, 등급 = %c\n", i + 1, score[i], grade[i]);
        JARYO_PICTURE(take_picture(draw_arrays, score, grade, i));
    }

    std::getchar();
    return 0;
}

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
#include "foundations/grade_report_draw.h"
#endif

int main() {
    int score[3] = {91, 86, 97};
    char grade[3] = {'A', 'B', 'A'};  // three letters and no terminator: never printed as a string

    std::printf("\n *** 학년별 취득 학점 *** \n\n");
    for (int i = 0; i < 3; i++) {
        std::printf("%3d학년 : 총점 = %d, 등급 = %c\n", i + 1, score[i], grade[i]);
        JARYO_PICTURE(printed(score, grade, i));
    }

    std::getchar();
    return 0;
}

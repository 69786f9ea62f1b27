// student_input: the name, department and student number of two students read from the
// keyboard into a three-dimensional char array (student, field, byte), then printed back
// student by student.
//
// Run it with ./run student_input. Its trace begins (the answers are what is typed):
//
//    학생 1의 이름 : 홍길동
//    학생 1의 학과 : 컴퓨터
//    학생 1의 학번 : 2023001
#include <cstdio>

#include "common/read_line.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "foundations/student_input_draw.h"
#endif

using jaryo::read_line;

int main() {
    char student[2][3][20];  // [student][0 name, 1 department, 2 number][bytes of that field]

    // Each answer keeps at most 19 bytes; an answer not given before input ends stays empty.
    for (int i = 0; i < 2; i++) {
        std::printf("\n 학생 %d의 이름 : ", i + 1);
        read_line(student[i][0]);
        std::printf(" 학생 %d의 학과 : ", i + 1);  // the line end typed after the answer began a new line
        read_line(student[i][1]);
        std::printf(" 학생 %d의 학번 : ", i + 1);
        read_line(student[i][2]);
    }

    for (int i = 0; i < 2; i++) {
        std::printf("\n\n 학생%d", i + 1);
        for (int j = 0; j < 3; j++) {
            std::printf("\n\t");
            for (int k = 0; student[i][j][k] != '\0'; k++) std::printf("%c", student[i][j][k]);
        }
    }

    JARYO_PICTURE(printed(student));
    std::getchar();  // every line end was read with its line, so this waits for a new key
    return 0;
}

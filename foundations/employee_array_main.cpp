// employee_array: an array of four employee records given in its initialiser, printed in
// array order, one record after another.
//
// Run it with ./run employee_array. Its trace begins:
//
//    이름 : 가나다
//    입사 : 2014
//    연봉 : 4200
//
//    이름 : 라마바
#include <cstdio>

#include "foundations/employee.h"
#include "pictures/picture.h"

using namespace jaryo::employee;

#ifdef JARYO_DRAWING
using namespace jaryo::dot;

// Draws the four records one below the other, each a row of its name, year and salary; the
// record `shown` is the one just printed.
void draw_employees(Picture* picture, const Employee* employees, int shown) {
    set_caption(picture, "구조체 배열 employees");
    lay_out_top_down(picture);
    keep_rows_in_order(picture);
    name_mark(picture, Mark::found, "지금 출력한 원소");
    for (int i = 0; i < 4; i++) {
        char name[32];
        std::snprintf(name, sizeof name, "employees[%d]", i);
        const Mark state = i == shown ? Mark::found : Mark::none;
        begin_cells(picture, name, 0, Cells::row);
        draw_cell(picture, employees[i].name, employees[i].name, state);
        draw_int_cell(picture, &employees[i].join_year, state);
        draw_int_cell(picture, &employees[i].salary, state);
        end_cells(picture);
    }
}
#endif

int main() {
    Employee employees[4] = {
        {"가나다", 2014, 4200},
        {"라마바", 2015, 3300},
        {"사아자", 2015, 3500},
        {"차카타", 2016, 2900},
    };

    for (int i = 0; i < 4; i++) {
        std::printf("\n 이름 : %s", employees[i].name);
        std::printf("\n 입사 : %d", employees[i].join_year);
        std::printf("\n 연봉 : %d \n", employees[i].salary);
        JARYO_PICTURE(take_picture(draw_employees, employees, i));
    }

    std::getchar();
    return 0;
}

// The pictures of employee_array (see employee_array_draw.h).
#include "foundations/employee_array_draw.h"

#include <cstdio>

using namespace jaryo::employee;
using namespace jaryo::dot;

// Draws the four records one below the other, each a row of its fields under their names
// (a record's fields have names, not indexes); the record `shown` is the one just printed.
void draw_employees(Picture* picture, const Employee* employees, int shown) {
    static const char* const kFields[] = {"name", "join_year", "salary"};
    format_caption(picture, "employees[%d]의 세 필드를 출력했습니다", shown);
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
        hide_cell_indexes(picture);
        label_cells(picture, kFields, 3);
        end_cells(picture);
    }
}

void printed(const Employee* employees, int shown) {
    take_picture(draw_employees, employees, shown);
}

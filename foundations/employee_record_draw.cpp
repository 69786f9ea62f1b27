// The pictures of employee_record (see employee_record_draw.h).
#include "foundations/employee_record_draw.h"

using namespace jaryo::employee;
using namespace jaryo::dot;

// Draws the record as a frame of its three fields and emp_ptr with its arrow to the record
// (to its first field, which begins where the record begins).
void draw_record(Picture* picture, const Employee* employee, Employee* const* emp_ptr) {
    set_caption(picture, "구조체 employee와 포인터 emp_ptr");
    draw_pointer_box(picture, "emp_ptr", emp_ptr, *emp_ptr, false);
    begin_group(picture, "employee");
    draw_variable_box(picture, "name", employee->name, employee->name, false);
    draw_variable_box(picture, "join_year", &employee->join_year, element_text(employee->join_year).text,
                      false);
    draw_variable_box(picture, "salary", &employee->salary, element_text(employee->salary).text, false);
    end_group(picture);
}

void printed(const Employee* employee, Employee* const* emp_ptr) {
    take_picture(draw_record, employee, emp_ptr);
}

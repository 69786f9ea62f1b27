// employee_record: one employee record filled and printed through a pointer to it; every
// access goes through the pointer with ->.
//
// Run it with ./run employee_record. Its trace:
//
//    이름 : 타파하
//    입사 : 2015
//    연봉 : 5900
#include <cstdio>
#include <cstring>

#include "foundations/employee.h"
#include "pictures/picture.h"

using namespace jaryo::employee;

#ifdef JARYO_DRAWING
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
#endif

int main() {
    Employee employee;
    Employee* emp_ptr = &employee;  // emp_ptr->salary is (*emp_ptr).salary, the salary of employee

    std::strcpy(emp_ptr->name, "타파하");
    emp_ptr->join_year = 2015;
    emp_ptr->salary = 5900;

    std::printf("\n 이름 : %s", emp_ptr->name);
    std::printf("\n 입사 : %d", emp_ptr->join_year);
    std::printf("\n 연봉 : %d", emp_ptr->salary);
    JARYO_PICTURE(take_picture(draw_record, &employee, &emp_ptr));

    std::getchar();
    return 0;
}

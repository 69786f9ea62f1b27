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
#ifdef JARYO_DRAWING
#include "foundations/employee_record_draw.h"
#endif

using namespace jaryo::employee;

int main() {
    Employee employee;
    Employee* emp_ptr = &employee;  // emp_ptr->salary is (*emp_ptr).salary, the salary of employee

    std::strcpy(emp_ptr->name, "타파하");
    emp_ptr->join_year = 2015;
    emp_ptr->salary = 5900;

    std::printf("\n 이름 : %s", emp_ptr->name);
    std::printf("\n 입사 : %d", emp_ptr->join_year);
    std::printf("\n 연봉 : %d", emp_ptr->salary);
    JARYO_PICTURE(printed(&employee, &emp_ptr));

    std::getchar();
    return 0;
}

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
#ifdef JARYO_DRAWING
#include "foundations/employee_array_draw.h"
#endif

using namespace jaryo::employee;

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
        JARYO_PICTURE(printed(employees, i));
    }

    std::getchar();
    return 0;
}

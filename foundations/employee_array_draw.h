// The pictures of employee_array (foundations/employee_array_main.cpp), for the drawing build only.
#pragma once

#include "foundations/employee.h"
#include "pictures/dot.h"

// Draws the four records one below the other, each a row of its name, year and salary; the
// record `shown` is the one just printed.
void draw_employees(jaryo::dot::Picture* picture, const jaryo::employee::Employee* employees, int shown);

// The event of employee_array's main: the record `shown` has just been printed; takes the
// picture of the four.
void printed(const jaryo::employee::Employee* employees, int shown);

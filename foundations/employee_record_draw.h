// The pictures of employee_record (foundations/employee_record_main.cpp), for the drawing build only.
#pragma once

#include "foundations/employee.h"
#include "pictures/dot.h"

// Draws the record as a frame of its three fields and emp_ptr with its arrow to the record
// (to its first field, which begins where the record begins).
void draw_record(jaryo::dot::Picture* picture, const jaryo::employee::Employee* employee,
                 jaryo::employee::Employee* const* emp_ptr);

// The event of employee_record's main: the record has just been printed through emp_ptr;
// takes their picture.
void printed(const jaryo::employee::Employee* employee, jaryo::employee::Employee* const* emp_ptr);

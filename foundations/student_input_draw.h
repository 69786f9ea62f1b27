// The pictures of student_input (foundations/student_input_main.cpp), for the drawing build only.
#pragma once

#include "pictures/dot.h"

// Draws the 3-D char array as two frames, one per student, each of the three strings read
// into it (name, department, number).
void draw_students(jaryo::dot::Picture* picture, char (*student)[3][20]);

// The event of student_input's main: the strings read have just been printed; takes the
// picture of the array.
void printed(char (*student)[3][20]);

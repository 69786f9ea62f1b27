// The pictures of grade_report (foundations/grade_report_main.cpp), for the drawing build only.
#pragma once

#include "pictures/dot.h"

// Draws the two parallel arrays one below the other; the year `shown` (its index) is the one
// just printed, in both.
void draw_arrays(jaryo::dot::Picture* picture, const int* score, const char* grade, int shown);

// The event of grade_report's main: the year `shown` has just been printed; takes the
// picture of both arrays.
void printed(const int* score, const char* grade, int shown);

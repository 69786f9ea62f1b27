// The pictures of the weight matrix (graphs/weight_matrix.h), for the drawing build only.
#pragma once

#include "graphs/weight_matrix.h"
#include "pictures/dot.h"

namespace jaryo::weight_matrix {

// Draws the lengths of `row` as a row of cells named `name`, each a number or '*' for no
// path, coloured by its mark.
void draw_length_cells(dot::Picture* picture, const char* name, const int (&row)[MAX_VERTICES]);

// Draws a matrix of lengths (the weights, Floyd's A) as a table, a row of cells a vertex, the
// rows named name[0], name[1], ...
void draw_length_matrix(dot::Picture* picture, const char* name, const int (*matrix)[MAX_VERTICES]);

}  // namespace jaryo::weight_matrix

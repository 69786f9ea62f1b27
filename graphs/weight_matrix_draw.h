// The pictures of the weight matrix (graphs/weight_matrix.h), for the drawing build only.
#pragma once

#include "graphs/weight_matrix.h"
#include "pictures/dot.h"

namespace jaryo::weight_matrix {

// What a length shows in the pictures: its number, or ∞ where the trace prints '*' (no edge,
// no path yet).
struct LengthText {
    char text[16];
};
LengthText length_text(int length);

// Draws a matrix of lengths as one grid named `name`, its rows and columns named by vertex
// letter. Row `k` and column `k` (-1: none) are marked compared, the other cells by their marks.
void draw_length_grid(dot::Picture* picture, const char* name, const int (*matrix)[MAX_VERTICES], int k);

// Draws the weight matrix `matrix` (weight) as draw_length_grid does, with a note on what ∞
// means.
void draw_weight_matrix(dot::Picture* picture, const int (*matrix)[MAX_VERTICES]);

// The event of print_weight_matrix: the matrix (weight) has just been printed; takes its
// picture.
void printed(const int (*matrix)[MAX_VERTICES]);

// The note every picture of lengths carries: what ∞ stands for.
void draw_infinity_note(dot::Picture* picture);

}  // namespace jaryo::weight_matrix

// The pictures of the polynomial as a linked list of terms (arrays/poly_list.h), for the drawing build only.
#pragma once

#include "arrays/poly_list.h"
#include "pictures/dot.h"

namespace jaryo::poly_list {

// Draws the polynomial: head pointing at the first term, each term a box of its coefficient,
// its exponent and its link, the last link NULL; the terms just appended are marked.
void draw_poly_list(dot::Picture* picture, PolyList* list);

}  // namespace jaryo::poly_list

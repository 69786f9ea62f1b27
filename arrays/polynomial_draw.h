// The pictures of the polynomial as a coefficient array (arrays/polynomial.h), for the drawing build only.
#pragma once

#include "arrays/polynomial.h"
#include "pictures/dot.h"

namespace jaryo::polynomial {

// Draws the polynomial as its row of coefficients coef[0] to coef[degree], with degree
// pointing at the constant term.
void draw_polynomial(dot::Picture* picture, const Polynomial* P);

}  // namespace jaryo::polynomial

// The pictures of the polynomial as a coefficient array (arrays/polynomial.h), for the drawing build only.
#pragma once

#include "arrays/polynomial.h"
#include "pictures/dot.h"

namespace jaryo::polynomial {

// Draws the polynomial as its row of coefficients coef[0] to coef[degree], with degree
// pointing at the constant term.
void draw_polynomial(dot::Picture* picture, const Polynomial* P);

// The events of the polynomials: add_poly has made C = A + B, and print_poly has printed P.
// Once a sum is made its three polynomials are drawn together, A, B and C one under another,
// each cell labelled by its exponent and the cells of one exponent in one column: the sum's
// picture marks C as written, and the picture of a print marks the polynomial printed, known
// by its coefficients (the first of A, B and C not yet printed that holds them). A print
// before any sum is drawn by draw_polynomial.
void added(const Polynomial* A, const Polynomial* B, const Polynomial* C);
void printed(const Polynomial* P);

}  // namespace jaryo::polynomial

// The printed form of one polynomial term, shared by the array and the linked-list
// polynomials so that both programs write their terms alike.
#pragma once

#include <cstdio>

namespace jaryo::poly_term {

// Prints one term: the coefficient rounded to a whole number and right-aligned in at least
// three characters, then x^ and the exponent, as in "  3x^4", " -2x^1" or "100x^2".
inline void print_term(float coef, int expo) {
    std::printf("%3.0fx^%d", static_cast<double>(coef), expo);
}

}  // namespace jaryo::poly_term

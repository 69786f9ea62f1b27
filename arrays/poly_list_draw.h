// The pictures of the polynomial as a linked list of terms (arrays/poly_list.h), for the drawing build only.
#pragma once

#include "arrays/poly_list.h"
#include "pictures/dot.h"

namespace jaryo::poly_list {

// Draws the polynomial: head pointing at the first term, each term a box of its coefficient,
// its exponent and its link, the last link NULL; the terms just appended are marked.
void draw_poly_list(dot::Picture* picture, PolyList* list);

// The event of append_term: `node` is the new term, marked added for the next picture.
void term_made(const PolyNode* node);

// The event of print_poly: the polynomial `list` has just been printed; takes its picture.
void printed(PolyList* list);

// The event of add_poly about to compare the terms p of A and q of B (either null once its list
// has run out).
void compared(const PolyNode* p, const PolyNode* q);

// Draws one step of add_poly: A, B and the sum C built so far, one under the other, p and q
// beside the terms they have come to, the two terms just compared marked, and the term just
// appended to C marked; after the loop, the terms left over appended.
void draw_sum_step(dot::Picture* picture, PolyList* A, PolyList* B, PolyList* C, const PolyNode* p,
                   const PolyNode* q);

// The event of add_poly: a term (or, after the loop, the terms left over) has been appended
// to C, p and q standing where they have come to; takes the step's picture.
void appended(PolyList* A, PolyList* B, PolyList* C, const PolyNode* p, const PolyNode* q);

}  // namespace jaryo::poly_list

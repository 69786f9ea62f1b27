// A polynomial as a singly linked list of its terms, in decreasing order of exponent.
#pragma once

namespace jaryo::poly_list {

// One term: its coefficient, its exponent and the link to the next term (null in the last).
struct PolyNode {
    float coef;
    int expo;
    PolyNode* link;
};

// The header of one polynomial; `head` is null while it has no terms.
struct PolyList {
    PolyNode* head;
};

// Returns a new polynomial without terms. Headers and terms live until the program ends.
PolyList* create_poly_list();

// Appends a new term coef x^expo after the last term. It neither sorts nor checks: the caller
// appends the terms in decreasing order of exponent, one term per exponent.
void append_term(PolyList* list, float coef, int expo);

// Appends the terms of A + B to C, which the caller passes empty, by merging A and B in
// decreasing order of exponent. A and B do not change and share no term with C; a sum of zero
// is appended like any other term.
void add_poly(PolyList* A, PolyList* B, PolyList* C);

// Prints the stored terms joined by " +" and no line break after the last: "  4x^3 +  3x^2".
// A polynomial without terms prints nothing.
void print_poly(PolyList* list);

}  // namespace jaryo::poly_list

// A polynomial as a dense coefficient array (see polynomial.h).
#include "arrays/polynomial.h"

#include <cstdio>

#include "arrays/poly_term.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "arrays/polynomial_draw.h"
#endif

namespace jaryo::polynomial {

using namespace jaryo::poly_term;

Polynomial add_poly(Polynomial A, Polynomial B) {
    Polynomial C{};  // the slots after the result's constant term stay zero
    int A_index = 0, B_index = 0, C_index = 0;
    int A_expo = A.degree, B_expo = B.degree;
    C.degree = A.degree > B.degree ? A.degree : B.degree;

    // Both operands run down to exponent 0, so they run out in the same step.
    while (A_index <= A.degree && B_index <= B.degree) {
        if (A_expo > B_expo) {  // only A has a term of this power
            C.coef[C_index++] = A.coef[A_index++];
            A_expo--;
        } else if (A_expo == B_expo) {  // both have it: add the two coefficients
            C.coef[C_index++] = A.coef[A_index++] + B.coef[B_index++];
            A_expo--;
            B_expo--;
        } else {  // only B has a term of this power
            C.coef[C_index++] = B.coef[B_index++];
            B_expo--;
        }
    }
    JARYO_PICTURE(added(&A, &B, &C));
    return C;
}

void print_poly(Polynomial P) {
    int expo = P.degree;
    for (int i = 0; i <= P.degree; i++) {
        print_term(P.coef[i], expo--);
        if (i < P.degree) std::printf(" +");
    }
    std::printf("\n");
    JARYO_PICTURE(printed(&P));
}

}  // namespace jaryo::polynomial

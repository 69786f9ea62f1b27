// poly_add_list: two polynomials held as linked lists of their terms, in decreasing order of
// exponent, are added by merging the two lists into a third, and all three are printed.
//
// Run it with ./run poly_add_list. Its trace:
//
//    A(x) =  4x^3 +  3x^2 +  5x^1
//    B(x) =  3x^4 +  1x^3 +  2x^1 +  1x^0
//    C(x) =  3x^4 +  5x^3 +  3x^2 +  7x^1 +  1x^0
#include <cstdio>

#include "arrays/poly_list.h"

using namespace jaryo::poly_list;

int main() {
    PolyList* A = create_poly_list();
    PolyList* B = create_poly_list();
    PolyList* C = create_poly_list();

    append_term(A, 4, 3);  // 4x^3 + 3x^2 + 5x
    append_term(A, 3, 2);
    append_term(A, 5, 1);
    std::printf("\n A(x) =");
    print_poly(A);

    append_term(B, 3, 4);  // 3x^4 + x^3 + 2x + 1
    append_term(B, 1, 3);
    append_term(B, 2, 1);
    append_term(B, 1, 0);
    std::printf("\n B(x) =");
    print_poly(B);

    add_poly(A, B, C);
    std::printf("\n C(x) =");
    print_poly(C);

    std::getchar();
    return 0;
}

// poly_add_array: two polynomials held as dense coefficient arrays, from the highest power
// down, are added term by term into a third, and all three are printed.
//
// Run it with ./run poly_add_array. Its trace:
//
//    A(x) =  4x^3 +  3x^2 +  5x^1 +  0x^0
//
//    B(x) =  3x^4 +  1x^3 +  0x^2 +  2x^1 +  1x^0
//
//    C(x) =  3x^4 +  5x^3 +  3x^2 +  7x^1 +  1x^0
#include <cstdio>

#include "arrays/polynomial.h"

using namespace jaryo::polynomial;

int main() {
    Polynomial A = {3, {4, 3, 5, 0}};     // 4x^3 + 3x^2 + 5x + 0
    Polynomial B = {4, {3, 1, 0, 2, 1}};  // 3x^4 + x^3 + 0x^2 + 2x + 1
    Polynomial C = add_poly(A, B);

    std::printf("\n A(x) =");
    print_poly(A);
    std::printf("\n B(x) =");
    print_poly(B);
    std::printf("\n C(x) =");
    print_poly(C);

    std::getchar();
    return 0;
}

// A polynomial in one variable as its degree and a dense array of coefficients, from the
// highest power down, always handled by value.
#pragma once

namespace jaryo::polynomial {

// How many coefficients a Polynomial holds: degrees 0 to 49.
inline constexpr int kCoefSlots = 50;

// coef[i] is the coefficient of x to the power (degree - i): coef[0] is the leading
// coefficient and coef[degree] the constant term; slots after coef[degree] mean nothing.
// The degree must lie between 0 and kCoefSlots - 1.
struct Polynomial {
    int degree;
    float coef[kCoefSlots];
};

// Returns A + B, term by term, with the higher of the two degrees. A sum of zero is kept like
// any other coefficient, so leading terms that cancel leave a leading coefficient of 0.
Polynomial add_poly(Polynomial A, Polynomial B);

// Prints every term from the leading one to the constant term, zero coefficients included,
// joined by " +", then a line break: "  4x^3 +  3x^2 +  5x^1 +  0x^0\n".
void print_poly(Polynomial P);

}  // namespace jaryo::polynomial

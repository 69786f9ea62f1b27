// The two polynomial modules, coefficient array and linked list: the additions and the printed
// forms the sample polynomials never reach.
#include <initializer_list>
#include <string>
#include <utility>

#include "arrays/poly_list.h"
#include "arrays/polynomial.h"
#include "testing/program_test.h"

namespace {

using namespace jaryo::poly_list;
using namespace jaryo::polynomial;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

// --- Coefficient arrays ---------------------------------------------------------------------

// A polynomial of `degree` with its coefficients from the leading one down; the other slots
// are set to a value no sum may pick up.
Polynomial dense(int degree, std::initializer_list<float> coefs) {
    Polynomial p;
    // A slot read beyond coef[degree] would show up in a sum: dense(0, {5}) leaves coef[1] to
    // coef[49] at 999.
    for (float& slot : p.coef) slot = 999;
    p.degree = degree;
    int i = 0;
    // Nothing checks the length of the list. It may hold at most kCoefSlots values, and with fewer
    // than degree + 1 of them the remaining terms of the polynomial stay 999.
    for (float c : coefs) p.coef[i++] = c;
    return p;
}

// Both namespaces declare print_poly, and the argument's type picks the array version here and the
// list version in the overload further down.
std::string shown(Polynomial p) {
    return capture_output([p] { print_poly(p); });
}

TEST(Polynomial, PrintsEveryTermInAFieldOfThree) {
    // The joiner " +" ends without a blank, so the gap after it comes from the padding of the next
    // coefficient: -2 fills its field as " -2" and gives " + -2x^1".
    const std::pair<Polynomial, const char*> cases[] = {
        {dense(0, {5}), "  5x^0\n"},  // one term, no separator
        {dense(3, {4, 3, 5, 0}), "  4x^3 +  3x^2 +  5x^1 +  0x^0\n"},
        {dense(2, {100, -2, 1}), "100x^2 + -2x^1 +  1x^0\n"},
        {dense(1, {2.4f, 3.6f}), "  2x^1 +  4x^0\n"},  // rounded to whole numbers
    };
    for (const auto& [p, expected] : cases) EXPECT_TRUE(same_bytes(expected, shown(p)));
}

TEST(Polynomial, AddsTermByTermWithTheHigherDegree) {
    struct Case {
        const char* what;
        Polynomial A, B;
        int degree;
        const char* sum;
    };
    // The fractions case tells adding from rounding: 0.3 + 0.3 = 0.6 prints as 1, whereas rounding
    // both operands first would give 0.
    const Case cases[] = {
        {"the sample", dense(3, {4, 3, 5, 0}), dense(4, {3, 1, 0, 2, 1}), 4,
         "  3x^4 +  5x^3 +  3x^2 +  7x^1 +  1x^0\n"},
        {"the higher degree first", dense(4, {3, 1, 0, 2, 1}), dense(3, {4, 3, 5, 0}), 4,
         "  3x^4 +  5x^3 +  3x^2 +  7x^1 +  1x^0\n"},
        {"equal degrees", dense(2, {1, 2, 3}), dense(2, {4, 5, 6}), 2, "  5x^2 +  7x^1 +  9x^0\n"},
        {"degree 0 and more", dense(0, {5}), dense(2, {1, 2, 3}), 2, "  1x^2 +  2x^1 +  8x^0\n"},
        {"more and degree 0", dense(2, {1, 2, 3}), dense(0, {5}), 2, "  1x^2 +  2x^1 +  8x^0\n"},
        {"both degree 0", dense(0, {5}), dense(0, {-7}), 0, " -2x^0\n"},
        {"leading terms cancel", dense(4, {3, 1, 0, 2, 1}), dense(4, {-3, 0, 0, 0, 0}), 4,
         "  0x^4 +  1x^3 +  0x^2 +  2x^1 +  1x^0\n"},
        {"negative and three digits", dense(2, {100, -2, 7}), dense(1, {-5, 3}), 2,
         "100x^2 + -7x^1 + 10x^0\n"},
        {"fractions kept until printed", dense(1, {0.4f, 0.3f}), dense(1, {0.4f, 0.3f}), 1,
         "  1x^1 +  1x^0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Polynomial C = add_poly(c.A, c.B);
        EXPECT_EQ(C.degree, c.degree);
        EXPECT_TRUE(same_bytes(c.sum, shown(C)));
    }
}

TEST(Polynomial, TheHighestDegreeUsesTheLastSlot) {
    // The list sets coef[0] alone, so the other 49 slots hold 999 until the loop clears them.
    Polynomial A = dense(kCoefSlots - 1, {1});
    for (int i = 1; i < kCoefSlots; i++) A.coef[i] = 0;
    A.coef[kCoefSlots - 1] = 2;
    // The exponents 49 to 1 are copied from A; then both operands stand at exponent 0 and the last
    // slot becomes 2 + 3 = 5.
    Polynomial C = add_poly(A, dense(0, {3}));
    EXPECT_EQ(C.degree, 49);
    EXPECT_EQ(C.coef[0], 1);
    EXPECT_EQ(C.coef[kCoefSlots - 1], 5);
}

// --- Linked lists of terms ------------------------------------------------------------------

PolyList* terms(std::initializer_list<std::pair<float, int>> list) {
    // The pairs are appended as given, so they must come in decreasing order of exponent, or the
    // merge in add_poly would miss equal powers.
    PolyList* poly = create_poly_list();
    for (auto [coef, expo] : list) append_term(poly, coef, expo);
    return poly;
}

std::string shown(PolyList* poly) {
    return capture_output([poly] { print_poly(poly); });
}

TEST(PolyList, PrintsOnlyTheStoredTermsAndNoLineBreak) {
    EXPECT_TRUE(same_bytes("", shown(terms({}))));
    EXPECT_TRUE(same_bytes("  5x^0", shown(terms({{5, 0}}))));
    // A stored zero is printed as a term, while the powers between 7, 3 and 1 that have no term
    // leave no trace.
    EXPECT_TRUE(same_bytes("100x^7 + -2x^3 +  0x^1", shown(terms({{100, 7}, {-2, 3}, {0, 1}}))));
}

TEST(PolyList, AddsByMergingInDecreasingExponent) {
    struct Case {
        const char* what;
        PolyList *A, *B;
        const char* sum;
    };
    // Where the terms cancel, 3 + -3 is kept as 0x^3, and 1x^0 then follows from the loop for A's
    // leftovers.
    const Case cases[] = {
        {"the sample", terms({{4, 3}, {3, 2}, {5, 1}}), terms({{3, 4}, {1, 3}, {2, 1}, {1, 0}}),
         "  3x^4 +  5x^3 +  3x^2 +  7x^1 +  1x^0"},
        {"both empty", terms({}), terms({}), ""},
        {"A empty", terms({}), terms({{3, 4}, {1, 0}}), "  3x^4 +  1x^0"},
        {"B empty", terms({{3, 4}, {1, 0}}), terms({}), "  3x^4 +  1x^0"},
        {"one term each, same power", terms({{2, 5}}), terms({{-7, 5}}), " -5x^5"},
        {"terms cancel", terms({{3, 3}, {1, 0}}), terms({{-3, 3}}), "  0x^3 +  1x^0"},
        {"A's leftovers", terms({{1, 4}, {2, 1}, {3, 0}}), terms({{5, 4}}), "  6x^4 +  2x^1 +  3x^0"},
        {"B's leftovers", terms({{5, 4}}), terms({{1, 4}, {2, 1}, {3, 0}}), "  6x^4 +  2x^1 +  3x^0"},
        {"all of A above B", terms({{1, 6}, {2, 5}}), terms({{3, 2}, {4, 0}}),
         "  1x^6 +  2x^5 +  3x^2 +  4x^0"},
        {"all of B above A", terms({{3, 2}, {4, 0}}), terms({{1, 6}, {2, 5}}),
         "  1x^6 +  2x^5 +  3x^2 +  4x^0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both texts must be taken before add_poly runs, since they are what the operands are
        // compared with afterwards.
        const std::string A_before = shown(c.A), B_before = shown(c.B);
        // Every case needs a new C: add_poly appends to whatever the list holds, so a reused one
        // would still begin with the previous sum.
        PolyList* C = create_poly_list();
        add_poly(c.A, c.B, C);
        EXPECT_TRUE(same_bytes(c.sum, shown(C)));
        EXPECT_TRUE(same_bytes(A_before, shown(c.A)));
        EXPECT_TRUE(same_bytes(B_before, shown(c.B)));
    }
}

TEST(PolyList, TheSumSharesNoTermWithItsOperands) {
    PolyList* A = terms({{4, 3}, {3, 2}});
    PolyList* B = terms({{1, 0}});
    PolyList* C = create_poly_list();
    // The merge loop takes both terms of A, and 1x^0 is left over from B, so the check below
    // covers merged and leftover terms alike.
    add_poly(A, B, C);
    for (PolyNode* c = C->head; c != nullptr; c = c->link) {
        for (PolyList* operand : {A, B}) {
            // This compares node addresses, not values: equal coefficients and exponents are fine,
            // the same node is not.
            for (PolyNode* t = operand->head; t != nullptr; t = t->link) EXPECT_NE(c, t);
        }
    }
    // The head of C was made from A's 4x^3; were the node shared, A would now print 9x^3.
    C->head->coef = 9;  // changing the sum leaves A as it was
    EXPECT_TRUE(same_bytes("  4x^3 +  3x^2", shown(A)));
}

}  // namespace

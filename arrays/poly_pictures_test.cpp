// The pictures of the two polynomials: the term list and the coefficient array.
#include <string>

#include "arrays/poly_list.h"
#include "arrays/polynomial.h"
#include "pictures/picture_test.h"
#include "testing/program_test.h"

namespace {

using namespace jaryo::poly_list;
using namespace jaryo::polynomial;
using jaryo::dot::Picture;
using jaryo::test::picture_of;
using jaryo::test::PictureText;
using jaryo::test::same_bytes;

std::string picture_of_terms(PolyList* list) {
    return picture_of([list](Picture* picture) { draw_poly_list(picture, list); }).lines;
}

// Each term is a node of its coefficient (rounded as the trace prints it) and its exponent.
TEST(PolyListPicture, ShowsEachTermWithItsCoefficientAndExponent) {
    PolyList* none = create_poly_list();
    EXPECT_TRUE(same_bytes("head NULL\n", picture_of_terms(none)));

    PolyList* A = create_poly_list();
    append_term(A, 4, 3);
    append_term(A, 2.6f, 0);
    EXPECT_TRUE(
        same_bytes("head -> 4 3\n"
                   "4 3 added\n4 3.link -> 3 0\n"
                   "3 0 added\n3 0.link NULL\n"
                   "legend 삽입\n",
                   picture_of_terms(A)));

    // The sum's terms are the new ones; A and B stay as they were.
    PolyList* B = create_poly_list();
    append_term(B, 1, 3);
    PolyList* C = create_poly_list();
    picture_of_terms(B);
    add_poly(A, B, C);
    EXPECT_TRUE(
        same_bytes("head -> 5 3\n"
                   "5 3 added\n5 3.link -> 3 0\n"
                   "3 0 added\n3 0.link NULL\n"
                   "legend 삽입\n",
                   picture_of_terms(C)));
}

// coef[0] holds the highest power: each cell says its exponent, and degree is a number of its
// own, not an index pointing at coef[degree] (the constant term).
TEST(PolynomialPicture, LabelsTheCoefficientsByExponentAndShowsTheDegreeApart) {
    Polynomial P = {2, {4, 0, -1.5f}};
    PictureText drawn = picture_of([&P](Picture* picture) { draw_polynomial(picture, &P); });
    EXPECT_TRUE(same_bytes("degree 2\ncoef[0] 4\ncoef[1] 0\ncoef[2] -2\n", drawn.lines));
    for (const char* exponent : {">x^2<", ">x^1<", ">x^0<"})
        EXPECT_NE(drawn.dot.find(exponent), std::string::npos) << exponent;
    EXPECT_NE(drawn.listed.find("x^2"), std::string::npos) << drawn.listed;

    Polynomial constant = {0, {7}};
    EXPECT_TRUE(same_bytes("degree 0\ncoef[0] 7\n", picture_of([&constant](Picture* picture) {
                                                        draw_polynomial(picture, &constant);
                                                    }).lines));
}

}  // namespace

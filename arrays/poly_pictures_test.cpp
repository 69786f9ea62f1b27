// The pictures of the two polynomials: the term list and the coefficient array.
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "arrays/poly_list.h"
#include "arrays/poly_list_draw.h"
#include "arrays/polynomial.h"
#include "arrays/polynomial_draw.h"
#include "pictures/picture_test.h"
#include "testing/program_test.h"
#include "testing/tools.h"

namespace {

using namespace jaryo::poly_list;
using namespace jaryo::polynomial;
using jaryo::dot::Picture;
using jaryo::test::capture_output;
using jaryo::test::picture_of;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::renders_as_well_formed_svg;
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

// Each step of the addition shows A, B and the sum so far, p and q at the terms they have come
// to (NULL once a list has run out), the two terms just compared and the term just appended.
TEST(PolyListPicture, ShowsEachStepOfTheAdditionWithPAndQ) {
    PolyList* A = create_poly_list();
    append_term(A, 4, 3);
    append_term(A, 3, 0);
    PolyList* B = create_poly_list();
    append_term(B, 1, 3);
    PolyList* C = create_poly_list();
    picture_of_terms(A);  // the terms of A and B are no longer new
    picture_of_terms(B);
    std::vector<PictureText> pictures;
    capture_output([&] { pictures = pictures_taken_by([&] { add_poly(A, B, C); }); });
    ASSERT_EQ(pictures.size(), 2u);  // one comparison, then the term left over
    EXPECT_TRUE(
        same_bytes("C -> 5 3\n5 3 added\n5 3.link NULL\n"
                   "B -> 1 3\nq NULL\n1 3 compared\n1 3.link NULL\n"
                   "A -> 4 3\n4 3 compared\n4 3.link -> 3 0\np -> 3 0\n3 0\n3 0.link NULL\n"
                   "legend C에 붙인 항, 비교한 두 항\n",
                   pictures[0].lines));
    EXPECT_NE(pictures[0].listed.find("\tp의 4x^3, q의 1x^3 비교 → C에 5x^3 (지수가 같아 계수를 더함)"),
              std::string::npos);
    EXPECT_TRUE(
        same_bytes("C -> 5 3\n5 3\n5 3.link -> 3 0\n3 0 added\n3 0.link NULL\n"
                   "B -> 1 3\nq NULL\n1 3\n1 3.link NULL\n"
                   "A -> 4 3\np NULL\n4 3\n4 3.link -> 3 0\n3 0\n3 0.link NULL\n"
                   "legend C에 붙인 항\n",
                   pictures[1].lines));
    EXPECT_NE(pictures[1].listed.find("\t한쪽 다항식이 끝나 다른 쪽의 남은 항을 C에 그대로 붙임"),
              std::string::npos);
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

// The x of each exponent label ("x^3") of the rendered picture `svg`, one for each row it is in.
std::map<std::string, std::vector<double>> exponent_columns(const std::string& svg) {
    std::map<std::string, std::vector<double>> columns;
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        const std::size_t x = svg.find(" x=\"", at);
        const std::size_t open = svg.find('>', at);
        const std::size_t close = svg.find("</text>", open);
        const std::string text = svg.substr(open + 1, close - open - 1);
        if (text.rfind("x^", 0) == 0) columns[text].push_back(std::atof(svg.c_str() + x + 4));
    }
    return columns;
}

// Once C = A + B is made, A, B and C are drawn by name one under another, each cell labelled by
// its exponent and the cells of one exponent in one column; then each print marks its own row.
TEST(PolyAddArrayPictures, NamesABAndCAndLinesUpTheirExponents) {
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("dot"), "dot (Debian: apt-get install graphviz)");
    std::vector<PictureText> pictures =
        jaryo::test::pictures_of_program(PROGRAM(poly_add_array), jaryo::test::newlines(1));
    ASSERT_EQ(pictures.size(), 4u);
    const char* const captions[] = {
        "C = A + B: 지수가 같은 항끼리 계수를 더해 C에 씀", "A(x) 출력: 차수 3, coef[0]에 x^3의 계수",
        "B(x) 출력: 차수 4, coef[0]에 x^4의 계수", "C(x) 출력: 차수 4, coef[0]에 x^4의 계수"};
    const std::string rows =
        "A[0] 4\nA[1] 3\nA[2] 5\nA[3] 0\n"
        "B[0] 3\nB[1] 1\nB[2] 0\nB[3] 2\nB[4] 1\n";
    const std::string note = "note degree: A 3, B 4, C 4 (칸 아래: 인덱스와 그 칸의 지수)\n";
    EXPECT_TRUE(same_bytes(note + rows +
                               "C[0] 3 added\nC[1] 5 added\nC[2] 3 added\nC[3] 7 added\nC[4] 1 added\n" +
                               "legend 새로 쓴 원소\n",
                           pictures[0].lines));
    EXPECT_NE(pictures[1].lines.find("A[0] 4 found\nA[1] 3 found\nA[2] 5 found\nA[3] 0 found\nB[0] 3\n"),
              std::string::npos)
        << pictures[1].lines;
    EXPECT_NE(pictures[3].lines.find("B[4] 1\nC[0] 3 found\n"), std::string::npos) << pictures[3].lines;
    for (std::size_t i = 0; i < pictures.size(); i++) {
        EXPECT_NE(pictures[i].listed.find(std::string("\t") + captions[i]), std::string::npos)
            << pictures[i].listed;
        std::string svg;
        ASSERT_TRUE(renders_as_well_formed_svg(pictures[i].dot, &svg));
        const std::map<std::string, std::vector<double>> columns = exponent_columns(svg);
        ASSERT_EQ(columns.size(), 5u) << "picture " << i + 1;
        for (const auto& [exponent, xs] : columns) {
            EXPECT_EQ(xs.size(), exponent == "x^4" ? 2u : 3u) << exponent;  // A has no x^4
            // Within a few points (the names A, B and C differ in width), not half a cell apart.
            for (double x : xs)
                EXPECT_LT(std::fabs(x - xs[0]), 4.0) << "picture " << i + 1 << ": " << exponent;
        }
    }
}

}  // namespace

// The pictures of the polynomial as a coefficient array (see polynomial_draw.h).
#include "arrays/polynomial_draw.h"

#include <cstdio>

namespace jaryo::polynomial {

using namespace jaryo::dot;

// The coefficients in the order the array holds them, the highest power first: coef[0]
// holds the coefficient of x^degree, so each cell is labelled by its exponent under its index.
// degree is a number, not an index into coef: it is drawn as a box of its own.
void draw_polynomial(Picture* picture, const Polynomial* P) {
    format_caption(picture, "차수 %d인 다항식: coef[0]에 x^%d의 계수", P->degree, P->degree);
    lay_out_top_down(picture);
    draw_variable_box(picture, "degree", &P->degree, element_text(P->degree).text, false);
    begin_cells(picture, "coef", 0, Cells::row);
    char exponents[kCoefSlots][8];
    const char* labels[kCoefSlots];
    for (int i = 0; i <= P->degree; i++) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(P->coef[i]));  // as the trace rounds it
        draw_cell(picture, &P->coef[i], text, Mark::none);
        std::snprintf(exponents[i], sizeof exponents[i], "x^%d", P->degree - i);
        labels[i] = exponents[i];
    }
    label_cells(picture, labels, P->degree + 1);
    end_cells(picture);
}

}  // namespace jaryo::polynomial

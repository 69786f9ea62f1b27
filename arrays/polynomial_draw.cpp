// The pictures of the polynomial as a coefficient array (see polynomial_draw.h).
#include "arrays/polynomial_draw.h"

#include <cstdio>

namespace jaryo::polynomial {

using namespace jaryo::dot;

void draw_polynomial(Picture* picture, const Polynomial* P) {
    set_caption(picture, "다항식의 계수 배열");
    lay_out_top_down(picture);
    begin_cells(picture, "coef", 0, Cells::row);
    for (int i = 0; i <= P->degree; i++) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(P->coef[i]));  // as the trace rounds it
        draw_cell(picture, &P->coef[i], text, Mark::none);
    }
    end_cells(picture);
    draw_index(picture, "degree", P->degree, &P->coef[P->degree]);
}

}  // namespace jaryo::polynomial

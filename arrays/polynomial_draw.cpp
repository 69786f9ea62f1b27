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

namespace {

// The three polynomials of the last sum, as add_poly made them (they are passed by value: the
// program's own copies are not known here), and which of them has been printed.
struct Operand {
    Polynomial poly;
    char name;
    bool printed;
};
Operand operands[3];
int operand_count = 0;

bool same_terms(const Polynomial& P, const Polynomial& Q) {
    if (P.degree != Q.degree) return false;
    for (int i = 0; i <= P.degree; i++) {
        if (P.coef[i] != Q.coef[i]) return false;
    }
    return true;
}

// One polynomial as a row named by its letter, coef[0] under the column of its degree: the
// columns count the exponents down from `highest`, the highest degree of the three.
void draw_aligned_row(Picture* picture, const Operand& operand, int highest) {
    const Polynomial& P = operand.poly;
    char name[2] = {operand.name, '\0'};
    begin_cells(picture, name, 0, Cells::row);
    skip_cells(picture, highest - P.degree);
    char exponents[kCoefSlots][8];
    const char* labels[kCoefSlots];
    for (int i = 0; i <= P.degree; i++) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(P.coef[i]));  // as the trace rounds it
        draw_cell(picture, &P.coef[i], text, Mark::none);
        std::snprintf(exponents[i], sizeof exponents[i], "x^%d", P.degree - i);
        labels[i] = exponents[i];
    }
    label_cells(picture, labels, P.degree + 1);
    end_cells(picture);
}

void draw_operands(Picture* picture, const Operand* printed) {
    if (printed != nullptr) {
        format_caption(picture, "%c(x) 출력: 차수 %d, coef[0]에 x^%d의 계수", printed->name,
                       printed->poly.degree, printed->poly.degree);
    } else {
        set_caption(picture, "C = A + B: 지수가 같은 항끼리 계수를 더해 C에 씀");
    }
    name_mark(picture, Mark::added, "새로 쓴 원소");
    name_mark(picture, Mark::found, "지금 출력한 것");
    lay_out_top_down(picture);
    keep_rows_in_order(picture);
    int highest = 0;
    for (int k = 0; k < operand_count; k++) {
        if (operands[k].poly.degree > highest) highest = operands[k].poly.degree;
    }
    char degrees[96];
    std::snprintf(degrees, sizeof degrees, "degree: A %d, B %d, C %d (칸 아래: 인덱스와 그 칸의 지수)",
                  operands[0].poly.degree, operands[1].poly.degree, operands[2].poly.degree);
    draw_note(picture, degrees);
    for (int k = 0; k < operand_count; k++) draw_aligned_row(picture, operands[k], highest);
}

}  // namespace

void added(const Polynomial* A, const Polynomial* B, const Polynomial* C) {
    operands[0] = {*A, 'A', false};
    operands[1] = {*B, 'B', false};
    operands[2] = {*C, 'C', false};
    operand_count = 3;
    for (int i = 0; i <= C->degree; i++) mark_element(&operands[2].poly.coef[i], Mark::added);
    take_picture(draw_operands, static_cast<const Operand*>(nullptr));
}

void printed(const Polynomial* P) {
    Operand* shown = nullptr;
    for (int k = 0; k < operand_count && shown == nullptr; k++) {
        if (!operands[k].printed && same_terms(operands[k].poly, *P)) shown = &operands[k];
    }
    if (shown == nullptr) {
        take_picture(draw_polynomial, P);
        return;
    }
    shown->printed = true;
    for (int i = 0; i <= P->degree; i++) mark_element(&shown->poly.coef[i], Mark::found);
    take_picture(draw_operands, static_cast<const Operand*>(shown));
}

}  // namespace jaryo::polynomial

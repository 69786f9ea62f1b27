// The pictures of the polynomial as a linked list of terms (see poly_list_draw.h).
#include "arrays/poly_list_draw.h"

#include <cstdio>

namespace jaryo::poly_list {

using namespace jaryo::dot;

namespace {

// The terms add_poly compared last, as they were then (they do not change), or nulls.
const PolyNode* compared_p = nullptr;
const PolyNode* compared_q = nullptr;

struct TermText {
    char text[48];
};

// A term as the trace writes it, without its padding: "4x^3".
TermText term_text(const PolyNode* term) {
    TermText shown{};
    std::snprintf(shown.text, sizeof shown.text, "%.0fx^%d", static_cast<double>(term->coef), term->expo);
    return shown;
}

void draw_term(Picture* picture, const PolyNode* term) {
    char coef[32];
    char expo[16];
    std::snprintf(coef, sizeof coef, "%.0f", static_cast<double>(term->coef));  // as the trace rounds it
    std::snprintf(expo, sizeof expo, "%d", term->expo);
    const char* names[2] = {"coef", "expo"};
    const char* fields[2] = {coef, expo};
    draw_fields_node(picture, term, names, fields, 2, term->link);
}

// The list named `name`, and beside the term `at` (null: none) the pointer `pointer`.
void draw_terms(Picture* picture, const char* name, const PolyList* list, const char* pointer,
                const PolyNode* at) {
    draw_pointer(picture, name, list->head);
    if (at == nullptr && pointer[0] != '\0') draw_pointer(picture, pointer, nullptr);  // run out
    for (const PolyNode* term = list->head; term != nullptr; term = term->link) {
        if (term != at) {
            draw_term(picture, term);
            continue;
        }
        begin_same_rank(picture);
        draw_pointer(picture, pointer, term);
        draw_term(picture, term);
        end_same_rank(picture);
    }
}

const PolyNode* last_term(const PolyList* list) {
    const PolyNode* last = list->head;
    while (last != nullptr && last->link != nullptr) last = last->link;
    return last;
}

}  // namespace

void draw_poly_list(Picture* picture, PolyList* list) {
    set_caption(picture, "다항식의 항 연결 리스트");
    keep_nodes_in_one_row(picture);
    draw_pointer(picture, "head", list->head);
    for (PolyNode* term = list->head; term != nullptr; term = term->link) draw_term(picture, term);
}

void compared(const PolyNode* p, const PolyNode* q) {
    compared_p = p;
    compared_q = q;
}

void draw_sum_step(Picture* picture, PolyList* A, PolyList* B, PolyList* C, const PolyNode* p,
                   const PolyNode* q) {
    const PolyNode* added = last_term(C);
    char caption[256];
    if (compared_p != nullptr && compared_q != nullptr) {
        const char* why = compared_p->expo == compared_q->expo  ? "지수가 같아 계수를 더함"
                          : compared_p->expo > compared_q->expo ? "p의 지수가 더 큼"
                                                                : "q의 지수가 더 큼";
        std::snprintf(caption, sizeof caption, "p의 %s, q의 %s 비교 → C에 %s (%s)",
                      term_text(compared_p).text, term_text(compared_q).text, term_text(added).text, why);
        mark_element(compared_p, Mark::compared);
        mark_element(compared_q, Mark::compared);
    } else if (added != nullptr && mark_of(added) == Mark::added) {
        std::snprintf(caption, sizeof caption, "한쪽 다항식이 끝나 다른 쪽의 남은 항을 C에 그대로 붙임");
    } else {
        std::snprintf(caption, sizeof caption, "두 다항식의 항을 모두 C에 더함");
    }
    set_caption(picture, caption);
    name_mark(picture, Mark::compared, "비교한 두 항");
    name_mark(picture, Mark::added, "C에 붙인 항");
    // Laid out from the left, what is drawn first stands lowest: C first, so that A is on top.
    draw_terms(picture, "C", C, "", nullptr);
    draw_terms(picture, "B", B, "q", q);
    draw_terms(picture, "A", A, "p", p);
    compared(nullptr, nullptr);
}

void term_made(const PolyNode* node) {
    mark_element(node, Mark::added);
}

void printed(PolyList* list) {
    take_picture(draw_poly_list, list);
}

void appended(PolyList* A, PolyList* B, PolyList* C, const PolyNode* p, const PolyNode* q) {
    take_picture(draw_sum_step, A, B, C, p, q);
}

}  // namespace jaryo::poly_list

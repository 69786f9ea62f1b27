// The pictures of the polynomial as a linked list of terms (see poly_list_draw.h).
#include "arrays/poly_list_draw.h"

#include <cstdio>

namespace jaryo::poly_list {

using namespace jaryo::dot;

void draw_poly_list(Picture* picture, PolyList* list) {
    set_caption(picture, "다항식의 항 연결 리스트");
    keep_nodes_in_one_row(picture);
    draw_pointer(picture, "head", list->head);
    for (PolyNode* term = list->head; term != nullptr; term = term->link) {
        char coef[32];
        char expo[16];
        std::snprintf(coef, sizeof coef, "%.0f", static_cast<double>(term->coef));  // as the trace rounds it
        std::snprintf(expo, sizeof expo, "%d", term->expo);
        const char* names[2] = {"coef", "expo"};
        const char* fields[2] = {coef, expo};
        draw_fields_node(picture, term, names, fields, 2, term->link);
    }
}

}  // namespace jaryo::poly_list

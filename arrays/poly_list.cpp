// A polynomial as a linked list of terms (see poly_list.h).
#include "arrays/poly_list.h"

#include <cstdio>

#include "arrays/poly_term.h"
#include "common/allocate.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "arrays/poly_list_draw.h"
#endif

namespace jaryo::poly_list {

using namespace jaryo::poly_term;

PolyList* create_poly_list() {
    PolyList* list = allocate_record<PolyList>();
    list->head = nullptr;
    return list;
}

void append_term(PolyList* list, float coef, int expo) {
    PolyNode* node = allocate_record<PolyNode>();
    node->coef = coef;
    node->expo = expo;
    node->link = nullptr;
    JARYO_PICTURE(term_made(node));
    if (list->head == nullptr) {
        list->head = node;
        return;
    }
    PolyNode* last = list->head;
    while (last->link != nullptr) last = last->link;  // no tail pointer: walk to the last term
    last->link = node;
}

void add_poly(PolyList* A, PolyList* B, PolyList* C) {
    PolyNode* p = A->head;
    PolyNode* q = B->head;
    while (p != nullptr && q != nullptr) {
        JARYO_PICTURE(compared(p, q));
        if (p->expo == q->expo) {  // the same power in both: one term with the sum
            append_term(C, p->coef + q->coef, p->expo);
            p = p->link;
            q = q->link;
        } else if (p->expo > q->expo) {  // A's term is the higher power
            append_term(C, p->coef, p->expo);
            p = p->link;
        } else {  // B's term is the higher power
            append_term(C, q->coef, q->expo);
            q = q->link;
        }
        JARYO_PICTURE(appended(A, B, C, p, q));
    }
    // One list has run out; the rest of the other follows in its own order.
    for (; p != nullptr; p = p->link) append_term(C, p->coef, p->expo);
    for (; q != nullptr; q = q->link) append_term(C, q->coef, q->expo);
    JARYO_PICTURE(appended(A, B, C, p, q));
}

void print_poly(PolyList* list) {
    for (PolyNode* term = list->head; term != nullptr; term = term->link) {
        print_term(term->coef, term->expo);
        if (term->link != nullptr) std::printf(" +");
    }
    JARYO_PICTURE(printed(list));
}

}  // namespace jaryo::poly_list

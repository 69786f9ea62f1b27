// The pictures of radix sort (see sort_radix_draw.h).
#include "sorting/sort_radix_draw.h"

#include <cstdio>

#include "sorting/sort_trace_draw.h"

namespace jaryo::sort_radix {

using namespace jaryo::dot;
using namespace jaryo::linked_queue;
using namespace jaryo::sort_trace;

namespace {

// What each bucket held when it was drawn full, in its order from the front; past kRemembered
// numbers in all, the rest is not remembered.
constexpr int kRemembered = 1024;
int held[kRemembered];
int first_held[kDigits + 1];  // bucket d's numbers are held[first_held[d]] to held[first_held[d + 1] - 1]

// The factor of sort_radix's last pass, which picks the digit it sorts by: 10 for the tens.
constexpr int last_factor() {
    int factor = 1;
    for (int pass = 1; pass < kPasses; pass++) factor *= 10;
    return factor;
}

void bucket_name(char* name, std::size_t room, int d) {
    std::snprintf(name, room, "Q[%d]", d);
}

}  // namespace

void draw_buckets(Picture* picture, const int* a, int n, LinkedQueue<int>** Q, int factor) {
    draw_elements(picture, a, n);
    write_caption(picture, "%d의 자리 숫자에 따라 Q[0]~Q[9]에 넣음", factor);
    int count = 0;
    // Laid out from the left, the shapes of one rank stand from the bottom up in the order drawn:
    // Q[9] first, so that Q[0] is on top.
    for (int d = kDigits - 1; d >= 0; d--) {
        char name[8];
        bucket_name(name, sizeof name, d);
        draw_pointer(picture, name, Q[d]->front);
        for (const QueueNode<int>* p = Q[d]->front; p != nullptr; p = p->link) {
            draw_node(picture, p, element_text(p->data).text, p->link);
        }
    }
    for (int d = 0; d < kDigits; d++) {
        first_held[d] = count;
        for (const QueueNode<int>* p = Q[d]->front; p != nullptr && count < kRemembered; p = p->link) {
            held[count++] = p->data;
        }
    }
    first_held[kDigits] = count;
}

void draw_collected(Picture* picture, const int* a, int n, int factor) {
    forget_removed_nodes();  // drawn below, each in its bucket's row
    for (int i = 0; i < n; i++) mark_element(&a[i], Mark::added);
    name_mark(picture, Mark::added, "버킷에서 꺼내 담은 원소");
    name_mark(picture, Mark::removed, "버킷에서 꺼낸 원소");
    write_caption(picture, "Q[0]부터 Q[9]까지 차례로 꺼내 a에 담음 (%d의 자리 기준)", factor);
    draw_array_cells(picture, a, n);
    for (int d = kDigits - 1; d >= 0; d--) {
        char name[8];
        bucket_name(name, sizeof name, d);
        begin_cells(picture, name, 0, Cells::row);
        hide_cell_indexes(picture);
        for (int k = first_held[d]; k < first_held[d + 1]; k++) {
            draw_cell(picture, &held[k], element_text(held[k]).text, Mark::removed);
        }
        end_cells(picture);
    }
    note_sort_caption("%d의 자리로 나누고 다시 모은 결과", factor);
    if (factor == last_factor()) note_sort_done();
}

}  // namespace jaryo::sort_radix

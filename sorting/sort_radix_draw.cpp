// The pictures of radix sort (see sort_radix_draw.h).
#include "sorting/sort_radix_draw.h"

#include <cstdio>

#include "sorting/sort_trace_draw.h"

namespace jaryo::sort_radix {

using namespace jaryo::dot;
using namespace jaryo::linked_queue;
using namespace jaryo::sort_trace;

void draw_buckets(Picture* picture, const int* a, int n, LinkedQueue<int>** Q, int factor) {
    draw_elements(picture, a, n);
    set_caption(picture,
                factor == 1 ? "기수 정렬: 1의 자리로 나눈 버킷" : "기수 정렬: 10의 자리로 나눈 버킷");
    for (int d = 0; d < kDigits; d++) {
        char name[8];
        std::snprintf(name, sizeof name, "Q[%d]", d);
        draw_pointer(picture, name, Q[d]->front);
        for (const QueueNode<int>* p = Q[d]->front; p != nullptr; p = p->link) {
            draw_node(picture, p, element_text(p->data).text, p->link);
        }
    }
}

}  // namespace jaryo::sort_radix

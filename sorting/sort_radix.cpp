// Radix sort through ten linked queues (see sort_radix.h).
#include "sorting/sort_radix.h"

#include <cstdio>

#include "queues/linked_queue.h"
#include "sorting/sort_trace.h"

namespace jaryo::sort_radix {

using namespace jaryo::linked_queue;
using namespace jaryo::sort_trace;

namespace {

constexpr int kDigits = 10;  // one bucket per decimal digit
constexpr int kPasses = 2;   // the units digit, then the tens digit

bool has_negative_key(const int* a, int n) {
    for (int i = 0; i < n; i++) {
        if (a[i] < 0) return true;
    }
    return false;
}

}  // namespace

void sort_radix(int* a, int n) {
    // A negative key has a negative remainder, which names no bucket: such an array is
    // refused whole, before any key moves.
    if (has_negative_key(a, n)) {
        std::printf("\n 음수인 키는 기수 정렬할 수 없습니다! \n");
        return;
    }
    // A bucket of keys that share one digit; finding it empty prints nothing.
    LinkedQueue<int>* Q[kDigits];
    for (int d = 0; d < kDigits; d++) Q[d] = create_queue<int>(kSilentWhenEmpty);

    int factor = 1;
    for (int pass = 0; pass < kPasses; pass++) {
        for (int i = 0; i < n; i++) enqueue(Q[(a[i] / factor) % 10], a[i]);  // the digit names the bucket
        JARYO_PICTURE(take_picture(draw_buckets, a, n, Q, factor));
        int k = 0;
        for (int d = 0; d < kDigits; d++) {
            while (!is_queue_empty(Q[d])) a[k++] = dequeue(Q[d]);  // a bucket empties in arrival order
        }
        std::printf("\n\n %d 단계 : ", pass + 1);
        print_elements(a, n, Layout::blank_before);
        factor *= 10;
    }
}

#ifdef JARYO_DRAWING
using namespace jaryo::dot;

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
#endif

}  // namespace jaryo::sort_radix

// Radix sort through ten linked queues (see sort_radix.h).
#include "sorting/sort_radix.h"

#include <cstdio>

#include "pictures/picture.h"
#include "queues/linked_queue.h"
#include "sorting/sort_trace.h"

#ifdef JARYO_DRAWING
#include "sorting/sort_radix_draw.h"
#endif

namespace jaryo::sort_radix {

using namespace jaryo::linked_queue;
using namespace jaryo::sort_trace;

namespace {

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
        JARYO_PICTURE(take_picture(draw_collected, a, n, factor));
        std::printf("\n\n %d 단계 : ", pass + 1);
        print_elements(a, n, Layout::blank_before);
        factor *= 10;
    }
}

}  // namespace jaryo::sort_radix

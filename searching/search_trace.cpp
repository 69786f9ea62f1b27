// The trace frame shared by the three array searches (see search_trace.h).
#include "searching/search_trace.h"

#include <cstdio>

namespace jaryo::search_trace {

int fill_sample_array(int (&a)[kSampleSize]) {
    const int keys[kSampleSize] = {1, 2, 8, 9, 11, 19, 29};
    for (int i = 0; i < kSampleSize; i++) a[i] = keys[i];
    return kSampleSize;
}

void announce_search(int key) {
    std::printf("\n %d를 검색하라! ->> ", key);
}

void print_search_result(bool found, int count) {
    if (found) {
        std::printf("%d번째에 검색 성공!\n\n", count);
    } else {
        std::printf("%d번째에 검색 실패! \n\n", count);
    }
}

}  // namespace jaryo::search_trace

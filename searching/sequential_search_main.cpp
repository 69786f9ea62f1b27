// sequential_search: the ascending sample array is scanned from the front for a key that is
// there and for one that is not; each search reports where its scan stopped.
//
// Run it with ./run sequential_search. Its trace:
//
//    9를 검색하라! ->> 4번째에 검색 성공!
//
//
//    6를 검색하라! ->> 3번째에 검색 실패!
#include <cstdio>

#include "searching/array_search.h"
#include "searching/search_trace.h"

using namespace jaryo::array_search;
using namespace jaryo::search_trace;

int main() {
    int a[kSampleSize];
    int n = fill_sample_array(a);

    search_sequential(a, n, 9);
    search_sequential(a, n, 6);

    std::getchar();
    return 0;
}

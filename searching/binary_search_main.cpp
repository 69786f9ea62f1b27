// binary_search: the ascending sample array is searched for three keys by recursive halving;
// each search reports how many calls, one probe each, it took.
//
// Run it with ./run binary_search. Its trace:
//
//    11를 검색하라! ->> 3번째에 검색 성공!
//
//
//    6를 검색하라! ->> 3번째에 검색 실패!
//
//
//    2를 검색하라! ->> 2번째에 검색 성공!
#include <cstdio>

#include "searching/array_search.h"
#include "searching/search_trace.h"

using namespace jaryo::array_search;
using namespace jaryo::search_trace;

int main() {
    int a[kSampleSize];
    int n = fill_sample_array(a);

    const int keys[] = {11, 6, 2};
    for (int key : keys) {
        search_count = 0;  // each search counts its own calls
        announce_search(key);
        search_binary(a, 0, n - 1, key);
    }

    std::getchar();
    return 0;
}

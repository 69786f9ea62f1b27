// index_search: the ascending sample array is cut into three blocks recorded in an index
// table; a search picks the block that can hold its key and scans only that block, counting
// from the block's start.
//
// Run it with ./run index_search. Its trace:
//
//           << 색인 순차 검색 >>
//
//    9를 검색하라! ->> 1번째에 검색 성공!
//
//
//    6를 검색하라! ->> 3번째에 검색 실패!
#include <cstdio>

#include "searching/index_table.h"
#include "searching/search_trace.h"

using namespace jaryo::index_table;
using namespace jaryo::search_trace;

int main() {
    int a[kSampleSize];
    int n = fill_sample_array(a);

    std::printf("\n\t<< 색인 순차 검색 >>\n");
    make_index_table(a, n);
    search_index(a, n, 9);
    search_index(a, n, 6);

    std::getchar();
    return 0;
}

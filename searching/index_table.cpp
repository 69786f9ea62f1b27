// Index sequential search through a table of blocks (see index_table.h).
#include "searching/index_table.h"

#include <cstdio>

#include "pictures/picture.h"
#include "searching/array_search.h"

#ifdef JARYO_DRAWING
#include "searching/index_table_draw.h"
#endif

namespace jaryo::index_table {

using namespace jaryo::array_search;

IndexEntry index_table[kIndexSize];
int index_table_size = 0;

void make_index_table(const int* a, int n) {
    int length = n / kIndexSize;
    if (n % kIndexSize > 0) length++;
    // An array of 1, 2 or 4 elements has fewer block starts than the table has entries: only
    // the starts that lie inside the array become entries, so no entry reads past its end.
    index_table_size = 0;
    for (int i = 0; i < kIndexSize && i * length < n; i++) {
        index_table[i].index = i * length;
        index_table[i].index_key = a[i * length];
        index_table_size++;
    }
}

void search_index(const int* a, int n, int key) {
    if (n < 1 || key < a[0] || key > a[n - 1]) {
        std::printf("\n찾는 키가 없습니다. 검색 실패! \n");
        JARYO_PICTURE(take_picture(draw_index_search, a, n, key));
        return;
    }
    // The key lies in the last block unless an earlier pair of entries brackets it.
    int last = index_table_size - 1;
    int begin = index_table[last].index;
    int end = n;
    for (int i = 0; i < last; i++) {
        if (index_table[i].index_key <= key && index_table[i + 1].index_key > key) {
            begin = index_table[i].index;
            end = index_table[i + 1].index;
            break;
        }
    }
    JARYO_PICTURE(block_chosen(begin));
    search_sequential_range(a, begin, end, key);
    JARYO_PICTURE(take_picture(draw_index_search, a, n, key));
}

}  // namespace jaryo::index_table

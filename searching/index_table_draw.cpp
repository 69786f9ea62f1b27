// The pictures of index sequential search (see index_table_draw.h).
#include "searching/index_table_draw.h"

#include <cstdio>

#include "searching/array_search_draw.h"

namespace jaryo::index_table {

using namespace jaryo::dot;
using namespace jaryo::array_search;

void block_chosen(int begin) {
    for (int i = 0; i < index_table_size; i++) {
        // Block starts are distinct, so at most one entry matches: begin 3 marks entry (3, 9). The
        // entry's address ties this mark to the node drawn later.
        if (index_table[i].index == begin) mark_element(&index_table[i], Mark::settled);
    }
}

void draw_index_search(Picture* picture, const int* a, int n, int key) {
    draw_scanned_array(picture, a, n, key);
    caption_scan(picture, "색인 순차 검색", a, n, key);
    // The legend shows this name only when an entry was marked, so not for a key outside the
    // array's range.
    name_mark(picture, Mark::settled, "검색한 블록");
    const char* names[] = {"index", "index_key"};
    for (int i = 0; i < index_table_size; i++) {
        // Sixteen bytes hold a 32-bit int's longest text, 11 characters, and its terminator.
        char index[16];
        char index_key[16];
        std::snprintf(index, sizeof index, "%d", index_table[i].index);
        std::snprintf(index_key, sizeof index_key, "%d", index_table[i].index_key);
        const char* fields[] = {index, index_key};
        // The link targets the element's address, so `a` must be the array the table was built
        // from.
        draw_fields_node(picture, &index_table[i], names, fields, 2, &a[index_table[i].index]);
    }
}

}  // namespace jaryo::index_table

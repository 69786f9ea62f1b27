// Index sequential search: a table of at most three blocks of an ascending array narrows a
// search to one block, which is then scanned from its start.
#pragma once

namespace jaryo::index_table {

// One entry of the index table: where a block starts and the element found there.
struct IndexEntry {
    int index;      // position in the array of the block's first element
    int index_key;  // that element
};

// How many entries the index table can hold: the array is cut into this many blocks.
inline constexpr int kIndexSize = 3;

// The index table, filled by make_index_table; only its first index_table_size entries hold
// blocks.
extern IndexEntry index_table[kIndexSize];
extern int index_table_size;

// Cuts the ascending array of `n` elements into kIndexSize blocks of equal length (n / 3,
// plus 1 when n is not a multiple of 3; the last block may be shorter) and records each
// block's start in index_table. For n = 7 the table is (0, 1), (3, 9), (6, 29).
void make_index_table(const int* a, int n);

// Searches the array of `n` elements, whose index table make_index_table has built, for
// `key`: picks the block whose range can hold the key and scans only that block, printing
// the announcement and the result counted from the block's start. A key outside the array's
// range, or any key of an empty array, prints "\n찾는 키가 없습니다. 검색 실패! \n" and
// nothing else.
void search_index(const int* a, int n, int key);

}  // namespace jaryo::index_table

// The pictures of index sequential search (searching/index_table.h), for the drawing build
// only.
#pragma once

#include "pictures/dot.h"
#include "searching/index_table.h"

namespace jaryo::index_table {

// The search has chosen the block that starts at a[begin]: notes its entry of the table.
void block_chosen(int begin);

// Draws the index table above the array a[0] to a[n - 1] as draw_scanned_array draws it, each
// entry pointing at the first element of its block, the entry whose block was just searched
// marked.
void draw_index_search(dot::Picture* picture, const int* a, int n, int key);

}  // namespace jaryo::index_table

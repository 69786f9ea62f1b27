// Sequential and binary search in an ascending array of int, each printing after how many
// comparisons it ended (the messages of search_trace.h).
#pragma once

namespace jaryo::array_search {

// Scans a[begin] up to a[end - 1] from the front for `key`, stopping at the first element
// that is not smaller than the key, or after a[end - 1]. Prints the announcement of the key,
// then success or failure with the position where the scan stopped, counted from begin
// (1 for a[begin]); a scan that passed the whole range fails with the count end - begin + 1.
// Never reads a[end].
void search_sequential_range(const int* a, int begin, int end, int key);

// Scans the whole array of `n` elements for `key`, as search_sequential_range does; a key
// larger than every element fails with the count n + 1.
void search_sequential(const int* a, int n, int key);

// The number of search_binary calls since the caller last set it to 0; each call probes one
// element.
extern int search_count;

// Searches a[begin] to a[end], both inclusive, for `key` by halving the range, one recursive
// call per probe, and adds each call to search_count. The deepest call prints success or
// failure with search_count; no announcement is printed. The range must hold at least one
// element (begin not greater than end).
void search_binary(const int* a, int begin, int end, int key);

}  // namespace jaryo::array_search

// The pictures of sequential and binary search (searching/array_search.h), for the drawing
// build only.
#pragma once

#include "pictures/dot.h"
#include "searching/array_search.h"

namespace jaryo::array_search {

// The sequential scan of a[begin] to a[end - 1] for `key` has stopped at a[i] (i == end: past
// the range): notes the elements it compared, the one it found marked as found.
void scan_stopped(const int* a, int begin, int end, int i, int key);

// Draws the array a[0] to a[n - 1] searched for `key`, the elements the scan just compared
// and the one it found marked.
void draw_scanned_array(dot::Picture* picture, const int* a, int n, int key);

// Captions `picture` with what the scan of a[0] to a[n - 1] for `key` just did, from the marks
// it left: "순차 검색: key 9, 4번 비교해 a[3]에서 찾았습니다" (`search`: the search's name).
void caption_scan(dot::Picture* picture, const char* search, const int* a, int n, int key);

// Draws one call of search_binary: the array of the first call's range, the elements outside
// this call's range a[begin] to a[end] greyed, the indexes begin, middle (-1: none) and end,
// and the element probed marked compared or found.
void draw_binary_call(dot::Picture* picture, const int* a, int begin, int middle, int end, int key);

}  // namespace jaryo::array_search

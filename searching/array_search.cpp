// Sequential and binary search in an ascending array (see array_search.h).
#include "searching/array_search.h"

#include "pictures/picture.h"
#include "searching/search_trace.h"

#ifdef JARYO_DRAWING
#include "searching/array_search_draw.h"
#endif

namespace jaryo::array_search {

using namespace jaryo::search_trace;

int search_count = 0;

void search_sequential_range(const int* a, int begin, int end, int key) {
    announce_search(key);
    int i = begin;
    while (i < end && a[i] < key) i++;  // the ascending order lets the scan stop early
    JARYO_PICTURE(scan_stopped(a, begin, end, i, key));
    print_search_result(i < end && a[i] == key, i - begin + 1);
}

void search_sequential(const int* a, int n, int key) {
    search_sequential_range(a, 0, n, key);
    JARYO_PICTURE(take_picture(draw_scanned_array, a, n, key));
}

void search_binary(const int* a, int begin, int end, int key) {
    search_count++;
    if (begin == end) {
        JARYO_PICTURE(take_picture(draw_binary_call, a, begin, -1, end, key));
        print_search_result(a[begin] == key, search_count);
        return;
    }
    int middle = (begin + end) / 2;
    JARYO_PICTURE(take_picture(draw_binary_call, a, begin, middle, end, key));
    if (a[middle] == key) {
        print_search_result(true, search_count);
    } else if (key < a[middle]) {
        if (middle - 1 >= begin) {
            search_binary(a, begin, middle - 1, key);  // the key can only lie left of the middle
        } else {
            print_search_result(false, search_count);  // nothing lies left of the middle
        }
    } else {
        if (middle + 1 <= end) {
            search_binary(a, middle + 1, end, key);  // the key can only lie right of the middle
        } else {
            print_search_result(false, search_count);
        }
    }
}

}  // namespace jaryo::array_search

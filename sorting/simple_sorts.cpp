// Selection, bubble, insertion and shell sort (see simple_sorts.h).
#include "sorting/simple_sorts.h"

#include <cstdio>

#include "pictures/picture.h"
#include "sorting/sort_trace.h"

#ifdef JARYO_DRAWING
#include "sorting/simple_sorts_draw.h"
#endif

namespace jaryo::simple_sorts {

using namespace jaryo::sort_trace;

// Sorts an int array in place into ascending order by four methods, printing the array as the work
// proceeds. Each sort prints the unsorted values and a heading, then runs its passes; with fewer
// than two elements no pass runs. Selection, bubble and insertion sort do their work alone, while
// shell sort hands each interleaved sub-list to interval_sort.
void sort_selection(int* a, int n) {
    print_unsorted(a, n);
    std::printf("\n\n<<<<<<<<<< 선택 정렬 수행 >>>>>>>>>>\n");
    for (int i = 0; i < n - 1; i++) {
        int minimum = i;
        for (int j = i + 1; j < n; j++) {
            if (a[j] < a[minimum]) minimum = j;  // strictly less: the first of equal minima stays
        }
        JARYO_PICTURE(minimum_found(a, n, i, minimum));
        swap_elements(a, i, minimum);
        JARYO_PICTURE(note_selection(a, n, i, minimum));
        std::printf("\n%d단계 : ", i + 1);
        print_elements(a, n, Layout::column3);
    }
}

void sort_bubble(int* a, int n) {
    print_unsorted(a, n);
    std::printf("\n<<<<<<<<<< 버블 정렬 수행 >>>>>>>>>>");
    for (int i = n - 1; i > 0; i--) {  // a[i + 1] to a[n - 1] already hold the largest values
        std::printf("\n %d단계>>", n - i);
        // Prints after every comparison, exchanged or not: eight values give 7 + 6 + ... + 1 = 28
        // rows.
        for (int j = 1; j <= i; j++) {
            JARYO_PICTURE(note_bubble_comparison(a, n, i, j));
            if (a[j - 1] > a[j]) swap_elements(a, j - 1, j);
            std::printf("\n\t");
            print_elements(a, n, Layout::column3);
        }
    }
}

void sort_insertion(int* a, int n) {
    print_unsorted(a, n);
    std::printf("\n\n<<<<<<<<<< 삽입 정렬 수행 >>>>>>>>>>\n");
    for (int i = 1; i < n; i++) {
        int value = a[i];
        int j = i;
        // Testing j > 0 first keeps a[-1] from being read; equal values stay in order. In 10 69
        // 30, 69 moves right, 10 stops the walk and 30 lands in a[1].
        while (j > 0 && a[j - 1] > value) {
            a[j] = a[j - 1];  // the larger value moves one place right, opening a[j - 1]
            j--;
        }
        JARYO_PICTURE(value_held_apart(a, n, i, j, value));
        a[j] = value;
        JARYO_PICTURE(note_insertion(a, n, i, j));
        std::printf("\n %d단계 : ", i);
        print_elements(a, n, Layout::column3);
    }
}

// Insertion-sorts a[begin], a[begin + interval] and so on; `end` is the last valid index, not the
// length.
void interval_sort(int* a, int begin, int end, int interval) {
    JARYO_PICTURE(note_sub_list(a, begin, end, interval));
    for (int i = begin + interval; i <= end; i += interval) {
        int value = a[i];
        int j = i - interval;
        while (j >= begin && value < a[j]) {
            a[j + interval] = a[j];  // the larger value moves one interval right
            j -= interval;
        }
        // The walk stops one interval below the gap, at begin - interval if the value is the
        // smallest so far.
        a[j + interval] = value;
    }
    JARYO_PICTURE(take_picture(draw_sub_list, a, begin, end, interval));
}

void sort_shell(int* a, int n) {
    print_unsorted(a, n);
    std::printf("\n\n<<<<<<<<<< 셸 정렬 수행 >>>>>>>>>>\n");
    // For n = 8 the intervals are 4, 2, 1; the last pass is a full insertion sort, which
    // guarantees the order.
    for (int interval = n / 2; interval >= 1; interval /= 2) {
        for (int begin = 0; begin < interval; begin++) interval_sort(a, begin, n - 1, interval);
        JARYO_PICTURE(note_interval_done(interval));
        std::printf("\n interval=%d >> ", interval);
        print_elements(a, n, Layout::plain);
        std::printf("\n");
    }
}

}  // namespace jaryo::simple_sorts

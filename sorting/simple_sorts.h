// Selection, bubble, insertion and shell sort of an int array, in ascending order and in
// place, each printing the array after every pass. Each begins with the elements as given
// (print_unsorted of sort_trace.h) and its banner; none uses storage beyond the array.
#pragma once

namespace jaryo::simple_sorts {

// Selection sort: n - 1 passes, pass i exchanging a[i] with the first smallest value from
// a[i] on (with itself when that is a[i]). Prints "\n%d단계 : " and the row after each pass.
void sort_selection(int* a, int n);

// Bubble sort: n - 1 passes without an early stop, each moving the largest value left
// behind to the end. Prints "\n %d단계>>" at the start of each pass and "\n\t" and the row
// after each comparison, exchanged or not.
void sort_bubble(int* a, int n);

// Insertion sort: n - 1 passes, pass i inserting a[i] into the sorted run before it, behind
// any equal value. Prints "\n %d단계 : " and the row after each pass.
void sort_insertion(int* a, int n);

// Sorts by insertion the elements at begin, begin + interval, begin + 2 * interval, ... up
// to position end; equal values keep their order. Prints nothing. `interval` must be at
// least 1: sort_shell stops before its interval reaches 0.
void interval_sort(int* a, int begin, int end, int interval);

// Shell sort: intervals n / 2, n / 4, ... down to 1, each sorting its interval-apart
// subsequences with interval_sort, then printing "\n interval=%d >> ", the row in "%d "
// and a line break. An array of one element has interval 0 and prints no interval line.
void sort_shell(int* a, int n);

}  // namespace jaryo::simple_sorts

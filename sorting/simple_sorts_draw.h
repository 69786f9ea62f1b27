// The pictures of selection, bubble, insertion and shell sort (sorting/simple_sorts.h), for the
// drawing build only: what each step did, noted for the picture of the array that follows it.
#pragma once

#include "pictures/dot.h"
#include "sorting/sort_trace_draw.h"

namespace jaryo::simple_sorts {

// Selection sort's step `i`, before its exchange: the smallest element of a[i] to a[n - 1] was
// found at `minimum`. Takes a picture of the array with that minimum marked.
void minimum_found(const int* a, int n, int i, int minimum);

// Selection sort's step `i`: the smallest element of a[i] to a[n - 1], found at `minimum`, has
// just been exchanged into a[i]; a[0] to a[i - 1] are in place.
void note_selection(const int* a, int n, int i, int minimum);

// Bubble sort, before it compares a[j - 1] with a[j] (and exchanges them when the first is the
// larger); a[last + 1] to a[n - 1] are in place.
void note_bubble_comparison(const int* a, int n, int last, int j);

// Insertion sort's step `i`, before it puts `value` (a[i]'s value) into a[j]: the larger values
// of the sorted part have moved one place right, to a[j + 1] to a[i]. Takes a picture of the
// array with the value held apart below it.
void value_held_apart(const int* a, int n, int i, int j, int value);

// Insertion sort's step `i`: a[i]'s value has just been put into a[j]; a[0] to a[i] are sorted.
void note_insertion(const int* a, int n, int i, int j);

// Shell sort, before insertion-sorting the sub-list a[begin], a[begin + interval], ... up to
// a[end]: remembers its values, to tell afterwards which of them moved.
void note_sub_list(const int* a, int begin, int end, int interval);

// Draws a[0] to a[end] after the sub-list from a[begin] has been sorted: the other sub-lists'
// elements faded, the sub-list's elements that moved marked.
void draw_sub_list(dot::Picture* picture, const int* a, int begin, int end, int interval);

// Shell sort, before it prints the array sorted at `interval`.
void note_interval_done(int interval);

}  // namespace jaryo::simple_sorts

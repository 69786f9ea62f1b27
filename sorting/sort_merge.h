// Top-down merge sort of an int array in ascending order, in place, through a buffer of
// fixed size, printing the whole array after every merge.
#pragma once

namespace jaryo::sort_merge {

// How many positions the merge buffer holds: merge sort sorts arrays of at most this many
// elements.
inline constexpr int kSortedCapacity = 30;

// The merge buffer: merge writes each merged run into it at the positions the run occupies
// in the array.
extern int sorted[kSortedCapacity];

// Merges the sorted runs a[begin..middle] and a[middle + 1..end] into one sorted run in the
// same positions, taking the left element when two are equal, so that equal values keep
// their order. Prints "\n 병합 정렬 >> " and a[0] to a[size - 1] with "%4d " each.
// `end` must be less than kSortedCapacity.
void merge(int* a, int begin, int middle, int end);

// Sorts a[begin] to a[end], both included, by sorting each half and merging them. A range
// of one element prints nothing. A range reaching past the buffer (end not less than
// kSortedCapacity) is left as it is, and one line says that the array is too long.
void sort_merge(int* a, int begin, int end);

}  // namespace jaryo::sort_merge

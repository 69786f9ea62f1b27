// Quick sort of an int array in ascending order, in place, printing the whole array after
// every partition. The pivot rule is the caller's: the middle or the first element of each
// range.
#pragma once

namespace jaryo::sort_quick {

// Which element of a range partition takes as its pivot.
enum class Pivot {
    middle,  // a[(begin + end) / 2]
    first,   // a[begin]
};

// The number of partitions performed so far, numbering the stage headings; starts at 0.
extern int stage;

// Prints the array before sorting: "\n [ 초기 상태 ] \n", a[0] to a[n - 1] with " %d" each,
// and a line break.
void print_initial_state(const int* a, int n);

// Rearranges a[begin] to a[end] around the pivot the rule picks, so that every element
// before the pivot's final position is smaller than it and every element after is greater or
// equal, and returns that position. Prints one stage: "\n [%d단계 : pivot=%d ] \n" for the
// middle pivot, "\n [ %d단계 : pivot=%d ] \n" for the first, then a[0] to a[size - 1] with
// " %d" each and a line break. The range must hold at least two elements.
int partition(int* a, int begin, int end, Pivot pivot);

// Sorts a[begin] to a[end], both included, partitioning the range and then sorting the part
// before the pivot and the part after it. A range of one element or none prints nothing.
void sort_quick(int* a, int begin, int end, Pivot pivot);

}  // namespace jaryo::sort_quick

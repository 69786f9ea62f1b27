// The trace frame shared by the sorting programs: the sample array they sort, the element
// count the whole-array prints read, how a row of elements is laid out, and the exchange of
// two elements that most sorts make.
#pragma once

namespace jaryo::sort_trace {

// How many values the sample array holds.
inline constexpr int kSampleSize = 8;

// The number of elements of the array being sorted. The entry point sets it before sorting;
// the partition of quick sort and the merge of merge sort print positions 0 to size - 1.
extern int size;

// Fills `list` with the sample values 69, 10, 30, 2, 16, 8, 31, 22, in this order, and
// returns their count, kSampleSize.
int fill_sample_list(int (&list)[kSampleSize]);

// How print_elements lays out each number of a row.
enum class Layout {
    plain,         // "%d ": the number and one blank
    column3,       // "%3d ": right-aligned in three columns and one blank
    column4,       // "%4d ": right-aligned in four columns and one blank
    blank_before,  // " %d": one blank and the number
};

// Prints a[0] to a[n - 1] on the current line in the given layout; no line break.
void print_elements(const int* a, int n, Layout layout);

// Prints the opening of the simple sorts: "\n정렬할 원소 : " and the n elements, "%d " each.
void print_unsorted(const int* a, int n);

// Exchanges a[i] and a[j].
inline void swap_elements(int* a, int i, int j) {
    int kept = a[i];
    a[i] = a[j];
    a[j] = kept;
}

}  // namespace jaryo::sort_trace

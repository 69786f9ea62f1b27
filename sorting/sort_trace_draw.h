// The pictures of the array being sorted (sorting/sort_trace.h), for the drawing build only.
//
// print_elements takes a picture of the whole array each time it prints it; the sorts' hooks
// note beforehand what the picture is to show: the marks of the elements, the words for them
// in the legend and a caption saying what the step did. What is noted is shown in the next
// picture only.
#pragma once

#include <cstddef>

#include "pictures/dot.h"
#include "sorting/sort_trace.h"

namespace jaryo::sort_trace {

// Notes that the array about to be printed is the one given, before any step of the sort.
void before_sorting();

// Notes that the sort's last step is done: the next picture of the array keeps the marks of
// that step and shades every other element as in its final place, and its caption, noted
// before, ends in "정렬 완료".
void note_sort_done();

// Notes a[first] to a[last] as the part of the array already in its final order.
void mark_in_place(const int* a, int first, int last);

// Notes a[first] to a[last] as sorted among themselves but not yet in their final places (an
// insertion sort's sorted part).
void mark_sorted_part(const int* a, int first, int last);

// Notes the elements of a[0] to a[n - 1] outside a[first] to a[last] as outside the part the
// step works on (shown faded).
void mark_outside(const int* a, int n, int first, int last);

// Names `mark` by `word` in the legend of the next picture of the array.
void note_mark_word(dot::Mark mark, const char* word);

// Notes the caption of the next picture of the array, formatted as std::printf formats (the
// array's own notes, which its picture shows whole, where dot::note_caption joins several).
[[gnu::format(printf, 1, 2)]] void note_sort_caption(const char* format, ...);

// Sets the caption of `picture`, formatted as std::printf formats.
[[gnu::format(printf, 2, 3)]] void write_caption(dot::Picture* picture, const char* format, ...);

// Appends to `text` (room for `room` bytes) what std::printf would print, as far as it fits.
[[gnu::format(printf, 3, 4)]] void append_text(char* text, std::size_t room, const char* format, ...);

// Appends the values a[first], a[first + step], ... up to a[last] as "{10, 69}", as far as they fit.
void append_values(char* text, std::size_t room, const int* a, int first, int last, int step);

// Draws a[0] to a[n - 1] as a row of cells: the part already in place shaded, the elements the
// sort just compared or moved marked, with the caption and the legend's words noted for it.
void draw_elements(dot::Picture* picture, const int* a, int n);

// The same row of cells, without what was noted for the next picture (for the pictures a sort
// takes of its own between two prints).
void draw_array_cells(dot::Picture* picture, const int* a, int n);

}  // namespace jaryo::sort_trace

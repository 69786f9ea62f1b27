// Runs of array cells: rows, columns, rings and what is written under them.
// Part of the picture runtime; pictures/dot.h gathers its parts.
#pragma once

#include "pictures/palette.h"
#include "pictures/picture_files.h"

namespace jaryo::dot {

// How a run of array cells is laid out.
enum class Cells {
    row,     // side by side, the name to their left, each index below its cell
    column,  // stacked from the bottom up, the first cell lowest, each index to its right (a stack)
    ring,    // round a circle, each cell following the one before (a circular queue); the whole
             // picture is then laid out round it
};

// A run of array cells named `name` (empty: no name); `first_index` is the index of the first
// cell, the next cells count up from it. Cells are added with draw_cell in order, then
// end_cells closes the run. An index or pointer to a cell comes into it from above (a row, in
// a picture laid out from the top) or from the left (a column).
void begin_cells(Picture* picture, const char* name, int first_index, Cells layout);

// The next cell of the row: `text` in a cell known by `element`, its address, coloured by the
// mark of `element` or else by `state` (Mark::unused for a place not in use).
void draw_cell(Picture* picture, const void* element, const char* text, Mark state);

// The same for an int element, written in decimal.
void draw_int_cell(Picture* picture, const int* element, Mark state);

// Closes the row begun with begin_cells.
void end_cells(Picture* picture);

// A row of `count` characters of `chars` (a string, an expression) named `name`, each in a cell
// with its index, a NUL written NUL and a byte of a Korean character in hex (BF): the cells
// before `reading` are marked settled (read) and
// the one at `reading` compared (being read); `reading` -1 marks none.
void draw_char_cells(Picture* picture, const char* name, const char* chars, int count, int reading);

// The next cell of a run, holding a pointer: an arrow from it to `target`, or NULL in it.
void draw_pointer_cell(Picture* picture, const void* element, const void* target, Mark state);

// Stands the runs of cells of this picture one below the other, in the order they are drawn
// (the rows of a two-dimensional array), in a picture laid out from the top.
void keep_rows_in_order(Picture* picture);

// Leaves `count` empty places, each as wide as a cell, before the first cell of the current row,
// so that rows of different lengths stand lined up at their ends (polynomials by exponent).
void skip_cells(Picture* picture, int count);

// Leaves out the indexes of the current row (a row of one cell holding a whole string).
void hide_cell_indexes(Picture* picture);

// Writes `labels[i]` under cell i of the current run, for its `count` first cells: under its
// index (a polynomial's exponents), or in its place when the indexes are hidden (a record's
// field names, which are no indexes).
void label_cells(Picture* picture, const char* const labels[], int count);

// Writes the address of each cell of the current run under its index.
void show_cell_addresses(Picture* picture);

// An element as the pictures write it: a char as the character itself, an int in decimal.
struct ElementText {
    char text[16];
};
ElementText element_text(char element);
ElementText element_text(int element);

}  // namespace jaryo::dot

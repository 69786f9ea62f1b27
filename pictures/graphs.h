// Graphs, read as a teacher draws them on the board: vertices with their visit numbers or
// distances, the edges a search took or a stage relaxed, tables indexed by vertex letter.
// Part of the picture runtime; pictures/dot.h gathers its parts.
#pragma once

#include "pictures/palette.h"
#include "pictures/picture_files.h"

namespace jaryo::dot {

// A vertex as draw_vertex draws it, with `note` (null: none) in small letters under its letter:
// the number of its visit, its distance.
void draw_noted_vertex(Picture* picture, const void* vertex, const char* letter, const char* note,
                       Mark state);

// An edge as draw_edge draws it, with `label` (null: none) beside its line (a weight) and, unless
// `mark` is Mark::none, drawn thick in the colour of `mark`: an edge of a search's tree, an edge a
// stage has just relaxed.
void draw_marked_edge(Picture* picture, const void* from, const void* to, bool directed, const char* label,
                      Mark mark);

// Begins a run of cells laid out as one table of `columns` cells a row (a matrix), named `name`
// in its corner, each row named by a vertex letter on its left and each column by one above
// it. Cells are added with draw_cell row by row; end_cells closes the table.
void begin_letter_grid(Picture* picture, const char* name, int columns);

// Writes the indexes of the current run of cells as the letters of the vertices they stand for:
// A for index 0, B for 1, ...
void index_cells_by_letter(Picture* picture);

// Stands the current column of cells from the top down, the first cell on top, its name above
// it and each index to its left, clear of the arrows (a graph's head array, read from A down).
void stand_column_top_down(Picture* picture);

// Stands the shape of `below` under that of `above` (in a picture laid out from the top), both
// drawn already: a node, a vertex, or a cell of a run (its whole run moves). Either missing:
// nothing.
void stand_below(Picture* picture, const void* above, const void* below);

// Writes the label of each removed node of this picture that is a vertex's number (0, 1, ...,
// as a stack or queue of vertex numbers labels what it pops) as the vertex's letter (A, B, ...).
void letter_removed_vertex_numbers(Picture* picture);

}  // namespace jaryo::dot

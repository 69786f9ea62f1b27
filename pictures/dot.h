// Pictures of the structures, as Graphviz DOT: one visual language for every program.
//
// A picture is taken where a print shows a structure (see pictures/picture.h): take_picture
// flushes standard output, opens the next file DIR/NAME-NN.dot of the folder named by the
// environment variable JARYO_PICTURES, lets a draw function add its shapes and closes the
// file, noting in DIR/pictures.tsv where in the trace (and in the input) the picture belongs.
// Without JARYO_PICTURES nothing is drawn.
//
// The shapes (a node box, a named pointer, a row of array cells) are placed by the addresses
// of what they show: a node is known by the address of its struct, a cell by the address of
// its element, so an arrow is drawn to an address and lands on whatever shape holds it. An
// arrow to an address that no shape of the picture holds is left out.
//
// Every text handed to these functions is the program's own (CP949 bytes, or ASCII); the
// pictures hold it in UTF-8, every byte of it visible: a control character by its name in
// angle brackets (〈HT〉 for a Tab), a byte that starts no CP949 character by its hex digits
// (〈B0〉).
//
// A picture draws the first 500 nodes and vertices it is given and the first 1,024 cells of
// each run, so that Graphviz lays it out in well under a second; a line below it says how
// many it was given ("노드 30,000개 중 처음 500개만 그렸습니다"), and an arrow to a shape it
// left out ends in a "…".
#pragma once

namespace jaryo::dot {

// One picture being drawn.
struct Picture;

// What has just happened to an element, shown by its colour and named in the legend below
// the picture. Each colour has one meaning in every picture (pictures/PALETTE.md); a lesson
// may name it by a word of its own, one of the words the palette lists for that meaning.
enum class Mark {
    none,
    found,     // the result of the step: the element a search found, a vertex just visited,
               // the top or front a peek looked at, the element just printed
    added,     // just inserted, pushed or written
    removed,   // just deleted or popped
    compared,  // looked at in this step: compared, moved, being read
    waiting,   // reached but not done yet: a vertex on a search's stack or in its queue
    settled,   // the part of the work already done: in its final place, visited, read
    unused,    // out of play: a place that holds no element now, cells outside the range searched
};

// The name of a mark (the class of its shapes in the SVG: "found", "added", ...; "plain" for
// none) and the colour it fills them with, the same in every picture.
const char* mark_name(Mark mark);
const char* mark_fill(Mark mark);

// The words a legend may name `mark` by (UTF-8), its usual word first, ended by a null.
const char* const* mark_words(Mark mark);

// --- Marks ------------------------------------------------------------------------------------
// Marks are noted as the operations happen and shown in the next picture, then forgotten:
// each picture shows what happened since the one before.

// Notes that `element` (a node or an array element) has just been found, added, compared...
// A later mark of the same element replaces the earlier one.
void mark_element(const void* element, Mark mark);

// The mark noted for `element` since the last picture, or Mark::none.
Mark mark_of(const void* element);

// Notes a node that is about to be freed, to be shown in the next picture as a removed node
// holding `label`, its link still drawn to `next` when that is in the picture.
void mark_removed_node(const void* node, const char* label, const void* next);

// The same for a node with two links (see draw_two_link_node).
void mark_removed_two_link_node(const void* node, const void* llink, const char* label, const void* rlink);

// Notes an element just taken out of an array that keeps no place for it (a heap's root), to
// be shown in the next picture as a removed box holding `label`. `element` is the place it is
// known by: the array's cell it left, or the one given up.
void mark_removed_element(const void* element, const char* label);

// --- Pictures ---------------------------------------------------------------------------------

// Starts the next picture and returns it, or returns null when no picture is wanted (no
// JARYO_PICTURES) or its file cannot be written (one line on standard error says so).
Picture* start_picture();

// Finishes `picture` (null: nothing): the arrows, the removed nodes, the legend of the marks
// shown, and its line in pictures.tsv. The marks are forgotten afterwards.
void finish_picture(Picture* picture);

// Takes one picture drawn by draw(picture, given...).
template <typename Draw, typename... Given>
void take_picture(Draw draw, Given... given) {
    Picture* picture = start_picture();
    if (picture == nullptr) return;
    draw(picture, given...);
    finish_picture(picture);
}

// A short text saying what the picture shows, for pictures.tsv (and the page beside it).
void set_caption(Picture* picture, const char* caption);

// The caption of a picture whose step noted none (note_caption): the structure's name, for a
// draw function whose hooks note what each operation did ("순차 스택" before any push).
void default_caption(Picture* picture, const char* caption);

// The same, the caption written printf-style: format_caption(picture, "%d학년", year).
void format_caption(Picture* picture, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// Notes what has just happened, printf-style (CP949, as the program's texts), for the caption
// of the next picture ("pop → %d"), unless its draw function sets one (set_caption); what is
// noted more than once before a picture is joined by commas: "push 1, push 2". Forgotten
// after the picture, as the marks are.
void note_caption(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Lays the picture out from top to bottom (trees, columns) instead of from left to right.
void lay_out_top_down(Picture* picture);

// Names `mark` in this picture's legend by `word` instead of its usual word.
void name_mark(Picture* picture, Mark mark, const char* word);

// --- Shapes -----------------------------------------------------------------------------------

// A node of a linked structure: a box of its data field and its link field. A null link is
// written NULL in the link field; any other link is an arrow from the field to `link`. The
// node's colour is its mark.
void draw_node(Picture* picture, const void* node, const char* data, const void* link);

// A node of several data fields and a link (a polynomial's term: coef | expo | link), each
// field under its name in small letters.
void draw_fields_node(Picture* picture, const void* node, const char* const names[],
                      const char* const fields[], int field_count, const void* link);

// A node with a link on each side of its data: llink | data | rlink (a doubly linked list, a
// binary tree's left and right children).
void draw_two_link_node(Picture* picture, const void* node, const void* llink, const char* data,
                        const void* rlink);

// A node of a binary tree: left | data | right, its children below it, the left child to the
// left of the right one; where only one child is there, the other's place stays empty, so that
// a left child never looks like a right one. A null link is written NULL. `note` (null: none)
// is a line in small letters under the data: a balance factor, a meaning, a visit's number.
void draw_tree_node(Picture* picture, const void* node, const void* left, const char* data, const char* note,
                    const void* right);

// A node of a right-threaded binary tree, drawn as draw_tree_node draws one; when
// `right_is_thread`, its right link is a thread: a dashed arrow to the node it leads to, which
// is no child of this one.
void draw_threaded_node(Picture* picture, const void* node, const void* left, const char* data,
                        const void* right, bool right_is_thread);

// An element of an array kept as a complete binary tree (a heap): `text` in a circle with the
// element's `index` beside it, and lines down to the elements that are its children (null:
// none), the left one to the left. The tree is drawn before the array's own cells: an index
// into the array then points at the element's cell, and the tree's lines join its circles.
void draw_tree_cell(Picture* picture, const void* element, const char* text, int index, const void* left,
                    const void* right);

// A vertex of a graph: `letter` in a circle coloured by `state`, known by `vertex` (any address
// standing for it; it may also be the address of a cell of the picture).
void draw_vertex(Picture* picture, const void* vertex, const char* letter, Mark state);

// An edge of a graph between two vertices drawn before it: an arrow from `from` to `to` when
// `directed`, else a plain line. An edge to or from a vertex not drawn is left out.
void draw_edge(Picture* picture, const void* from, const void* to, bool directed);

// A named pointer (a list's head, a stack's top, a queue's front): its name beside a field
// with an arrow to `target`, or NULL in the field when `target` is null.
void draw_pointer(Picture* picture, const char* name, const void* target);

// An index variable into an array (a stack's top, a queue's front and rear): its name beside
// a field holding `index`, with an arrow to `target`, the element it indexes (null: no arrow,
// as for an index of -1 that stands before the first cell).
void draw_index(Picture* picture, const char* name, int index, const void* target);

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

// --- Memory pictures --------------------------------------------------------------------------
// Variables as boxes with their values and, where the trace prints them, their addresses
// (in decimal, as the programs print an address); pointers as arrows to what they point at.

// A variable: its name above a box holding `value`, its address below when `show_address`;
// known by `address`, so that a pointer to it lands on it.
void draw_variable_box(Picture* picture, const char* name, const void* address, const char* value,
                       bool show_address);

// A pointer variable: the same with an arrow from its box to `target`, or NULL in it.
void draw_pointer_box(Picture* picture, const char* name, const void* address, const void* target,
                      bool show_address);

// The next cell of a run, holding a pointer: an arrow from it to `target`, or NULL in it.
void draw_pointer_cell(Picture* picture, const void* element, const void* target, Mark state);

// Stands the runs of cells of this picture one below the other, in the order they are drawn
// (the rows of a two-dimensional array), in a picture laid out from the top.
void keep_rows_in_order(Picture* picture);

// Leaves out the indexes of the current row (a row of one cell holding a whole string).
void hide_cell_indexes(Picture* picture);

// Writes `labels[i]` under cell i of the current run, for its `count` first cells: under its
// index (a polynomial's exponents), or in its place when the indexes are hidden (a record's
// field names, which are no indexes).
void label_cells(Picture* picture, const char* const labels[], int count);

// Writes the address of each cell of the current run under its index.
void show_cell_addresses(Picture* picture);

// The shapes drawn between begin_same_rank and end_same_rank stand side by side (in a picture
// laid out from the top; one above the other in one laid out from the left).
void begin_same_rank(Picture* picture);
void end_same_rank(Picture* picture);

// The shapes drawn between begin_group and end_group stand in a frame named `label` (a slice
// of a 3-D array, the fields of a record, a call's frame).
void begin_group(Picture* picture, const char* label);
void end_group(Picture* picture);

// An element as the pictures write it: a char as the character itself, an int in decimal.
struct ElementText {
    char text[16];
};
ElementText element_text(char element);
ElementText element_text(int element);

// A line of plain text in the picture (a value the trace names, a note).
void draw_note(Picture* picture, const char* text);

// --- Sorts ------------------------------------------------------------------------------------
// (and the linear structures: lists, queues)

// Stands the nodes of this picture (a list, a queue) in one horizontal row in the order of their
// links, so that no node climbs above the one before it; a link back to an earlier node runs
// below the row, and a node just removed stays where it was in the row. For a picture laid out
// from the left with one chain of nodes; call it before drawing them.
void keep_nodes_in_one_row(Picture* picture);

// Forgets the removed nodes noted since the last picture, so that finish_picture does not draw
// them: for a picture that shows what was taken out in a way of its own (radix sort's buckets,
// each emptied in its own row).
void forget_removed_nodes();

}  // namespace jaryo::dot

// --- Graphs -----------------------------------------------------------------------------------
// Graphs read as a teacher draws them on the board: vertices with their visit numbers or
// distances, the edges a search took or a stage relaxed, tables indexed by vertex letter.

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

// A node of a right-threaded binary tree as draw_threaded_node draws it, with `note` (null:
// none) in small letters under its data: its place in the walk.
void draw_noted_threaded_node(Picture* picture, const void* node, const void* left, const char* data,
                              const char* note, const void* right, bool right_is_thread);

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

// The particles (CP949) a caption puts after the number `n` read aloud: 이 or 가 ("60이 올라감", "75가
// 올라감"), and 으로 or 로 ("13으로 줄어듦", "7로 줄어듦").
const char* subject_particle(int n);
const char* toward_particle(int n);

}  // namespace jaryo::dot

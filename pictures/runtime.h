// What the files of the picture runtime share among themselves: the picture being drawn, its
// shapes and arrows, and the helpers one part of the runtime lends another. The draw files
// include pictures/dot.h, never this.
#pragma once

#include "pictures/dot.h"

#include <cstddef>
#include <cstdio>

namespace jaryo::dot {

// --- Palette (palette.cpp) --------------------------------------------------------------------
// The one palette of every picture (pictures/PALETTE.md): a light fill and a darker line of
// the same colour, one meaning per colour, and the words a legend may name it by.
constexpr int kMostWords = 32;
constexpr int kMarkCount = static_cast<int>(Mark::second_part) + 1;
constexpr int kLabelRoom = 64;

struct Look {
    const char* fill;
    const char* line;
    const char* text;
    const char* dash;  // the outline's style besides its colour: "solid", "dashed" or "dotted"
    int pen;           // and its width in points
    const char* name;  // the mark's class in the SVG
    const char* words[kMostWords + 1];  // UTF-8, ended by a null
};

extern const Look kLooks[kMarkCount];

const Look& look_of(Mark mark);

// The outline of a shape in `look`, the mark's cue besides its colour: as the attributes of an
// HTML-like label's cell (border and style) and as a node's style (filled and dashed, ...).
void write_cell_outline(std::FILE* out, const Look& look);

// The width in points of the thickest outline a mark has: a cell is given room for it, so that
// a cell keeps its size whatever its mark.
int thickest_outline();
const char* node_style(const Look& look);

// --- Marks noted between pictures (marks.cpp) -------------------------------------------------
constexpr int kMostMarks = 1024;

struct MarkedElement {
    const void* element;
    Mark mark;
};

struct RemovedNode {
    const void* node;        // freed by now: only a name for the arrows of the other removed nodes
    char label[kLabelRoom];  // CP949, as the program held it
    int links;               // 2: llink | data | rlink, 1: data | next, 0: data alone
    const void* llink;
    const void* next;  // the only link, or rlink
};

extern MarkedElement marks[kMostMarks];
extern int mark_count;
extern RemovedNode removed_nodes[kMostMarks];
extern int removed_count;

// --- Captions (captions.cpp) ------------------------------------------------------------------
extern char noted_caption[256];  // CP949: what happened since the last picture, or empty

// --- The picture and its shapes ---------------------------------------------------------------

// A shape of the picture that arrows can reach: the address it shows and its DOT name.
struct Shape {
    const void* address;
    char id[32];
    int cell;       // the cell of a row of cells, or -1 for a shape of its own
    bool column;    // a cell of a column
    int ring_slot;  // the place of a cell of a ring, 0 on top and on clockwise; else -1
    int ring_size;  // and the number of cells in the ring
};

// What an arrow shows, and so how it is drawn.
enum class Line {
    link,     // a link field's pointer: from a dot in the field
    removed,  // the link of a removed node: dashed
    index,    // from an index: from the side of its field, without a dot
    thread,   // a threaded tree's thread: dashed, and no child of the node it starts from
    branch,   // a line down to a child of a tree kept in an array: no arrowhead
    gap,      // the empty place of a missing child: an invisible line to an invisible shape
    edge,     // a directed edge of a graph, from vertex to vertex
};

// An arrow, written when the picture is finished and every shape is known.
struct Arrow {
    char from[32];     // the DOT node it starts from
    const char* port;  // and the field in it (null: the node itself)
    const void* to;
    Line line;
    char label[16];  // CP949, beside the line of an edge (a weight); empty: none
    Mark mark;       // an edge drawn thick in the colour of its mark; none: as usual
};

struct Cell {
    const void* element;
    char text[kLabelRoom];
    Mark mark;
    const void* target;  // where the pointer it holds points, or null
    bool pointer;        // a cell holding a pointer
};

// How much one picture draws at most. Graphviz's time grows faster than the number of nodes
// (a tree of 1,000 nodes takes it about a second, one of 3,000 over ten, one of 30,000 six
// minutes), so a picture draws the first kMostNodes nodes and vertices, the first kMostCells
// cells of each run and the first kMostArrows arrows, and says below itself how many of each
// it was given; an arrow to a shape left out ends in a "…" where the structure goes on.
constexpr int kMostNodes = 500;
constexpr int kMostCells = 1024;
constexpr int kMostShapes = 4096;
constexpr int kMostArrows = 4096;

// What a picture counts of what it is given: nodes (and a heap's circles), a graph's vertices,
// the cells of its runs, and arrows.
enum class Kind { node, vertex, cell, arrow };
constexpr int kKindCount = 4;

struct Picture {
    std::FILE* dot;
    char path[4096 + 256];  // the file it is written to
    int number;
    long out_offset;
    long in_offset;
    const char* hook_file;  // the hook that took it (note_hook)
    int hook_line;
    bool held;             // its line of pictures.tsv waits for its step's end (hold_step)
    char caption[256];     // CP949
    bool caption_default;  // given by default_caption: a noted caption comes first
    bool top_down;
    bool ring;     // laid out round a ring of cells, each shape at a place of its own (neato)
    bool one_row;  // its nodes stand in one row, in the order of their links (keep_nodes_in_one_row)
    bool marks_shown[kMarkCount];
    char mark_words[kMarkCount][kLabelRoom];  // CP949; empty: the usual word
    int names_given;                          // shapes named so far: n1, v2, a3, ...
    Shape shapes[kMostShapes];
    int shape_count;
    Arrow arrows[kMostArrows];
    int arrow_count;
    // What the draw functions gave it, by kind, and what it left out.
    int given[kKindCount];
    int left_out[kKindCount];
    const void** left_out_at;  // the addresses of the shapes left out (allocated), for the arrows to them
    int left_out_at_count;
    int left_out_at_room;
    // The row of cells being drawn.
    char row_id[32];
    char row_name[kLabelRoom];
    int row_first_index;
    Cells row_layout;
    Cell cells[kMostCells];
    int cell_count;
    bool cell_addresses;                       // the current run writes each cell's address under its index
    bool cell_indexes_hidden;                  // and a row of it writes no indexes
    char cell_labels[kMostCells][kLabelRoom];  // CP949: what the run writes in place of its indexes
    int cell_label_count;
    int cells_skipped;        // the empty places a row leaves before its first cell
    char cell_width[64];      // the width and height every cell of the run is given, as attributes
    bool rows_in_order;       // each run of cells stands below the one before
    bool cell_letters;        // the current run writes its indexes as vertex letters
    bool column_top_down;     // the current column stands with its first cell on top
    bool removed_as_letters;  // removed nodes labelled by a vertex number show its letter
    int grid_columns;         // the current run is a table of this many columns; 0: not
    char last_row_id[32];     // the run before, or empty
    int groups;               // frames begun so far
};

// --- Texts (labels.cpp) -----------------------------------------------------------------------
void copy_text(char* to, const char* text, std::size_t room);
void to_utf8(const char* text, char* out, std::size_t room);
void write_text(std::FILE* out, const char* text);

// --- The legend and the removed nodes, written when a picture is finished ----------------------
const Look& use_look(Picture* picture, Mark mark);  // palette.cpp
void draw_legend(Picture* picture);                 // palette.cpp
void draw_removed_nodes(Picture* picture);          // marks.cpp

// --- What a picture leaves out (left_out.cpp) -------------------------------------------------
void note_left_out(Picture* picture, const void* address);
bool was_left_out(const Picture* picture, const void* address);
bool room_for(Picture* picture, Kind kind, const void* address, int in_run = 0);
bool left_out_any(const Picture* picture);
void write_left_out(Picture* picture);
void draw_left_out_end(Picture* picture, char* id, std::size_t room);

// --- Shapes' names and places, and the arrows between them (layout.cpp) -----------------------
void name_shape(Picture* picture, char kind, char* id, std::size_t room);
void add_shape(Picture* picture, const void* address, const char* id, int cell = -1, bool column = false);
const Shape* shape_at(const Picture* picture, const void* address);
const Shape* shape_for(const Picture* picture, const void* address, Line line);
void add_arrow(Picture* picture, const char* from, const char* port, const void* to, Line line);
void ring_place(int size, int slot, int out, double* x, double* y);
void draw_arrows(Picture* picture);

// --- The parts of a node's box (shapes.cpp) ---------------------------------------------------
void open_box(Picture* picture, const char* id, const Look& look, bool off_row = false);
void data_field(Picture* picture, const Look& look, const char* text, int field = 1);
void link_field(Picture* picture, const char* id, const char* port, const void* link, Line line,
                int rows = 1);
void close_box(Picture* picture);
void note_row(Picture* picture, const Look& look, const char* note);

}  // namespace jaryo::dot

// The shapes of a picture: nodes, tree nodes, vertices and edges, pointers and indexes, notes.
// Part of the picture runtime; pictures/dot.h gathers its parts.
#pragma once

#include "pictures/palette.h"
#include "pictures/picture_files.h"

namespace jaryo::dot {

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

// A node of a right-threaded binary tree as draw_threaded_node draws it, with `note` (null:
// none) in small letters under its data: its place in the walk.
void draw_noted_threaded_node(Picture* picture, const void* node, const void* left, const char* data,
                              const char* note, const void* right, bool right_is_thread);

// A line of plain text in the picture (a value the trace names, a note).
void draw_note(Picture* picture, const char* text);

}  // namespace jaryo::dot

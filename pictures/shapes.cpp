// The shapes: nodes, tree nodes, vertices and edges, pointers and indexes, notes.
#include "pictures/shapes.h"

#include "pictures/runtime.h"

#include <cstdio>

namespace jaryo::dot {

// The opening of a node box's table in the colours of `look`; in a picture of nodes in one row,
// the box joins the row unless `off_row` (a removed node, which stands beside it).
void open_box(Picture* picture, const char* id, const Look& look, bool off_row) {
    std::fprintf(picture->dot,
                 "  %s [class=\"%s\"%s label=<<table cellborder=\"1\" cellspacing=\"0\" "
                 "cellpadding=\"6\" bgcolor=\"%s\" color=\"%s\"",
                 id, look.name, picture->one_row && !off_row ? " group=\"row\"" : "", look.fill, look.line);
    // A marked node is framed in its mark's outline around its fields.
    if (&look == &look_of(Mark::none)) {
        std::fputs(" border=\"0\"", picture->dot);
    } else {
        write_cell_outline(picture->dot, look);
    }
    std::fputs("><tr>", picture->dot);
}

// A data field of a box: `text` in the look's text colour. The first field of a node is its
// port "data", the next ones "data2", "data3", ...
void data_field(Picture* picture, const Look& look, const char* text, int field) {
    if (field == 1) {
        std::fputs("<td port=\"data\">", picture->dot);
    } else {
        std::fprintf(picture->dot, "<td port=\"data%d\">", field);
    }
    std::fprintf(picture->dot, "<font color=\"%s\">", look.text);
    write_text(picture->dot, text);
    std::fputs("</font></td>", picture->dot);
}

// A link field named `port`: NULL when `link` is null, else an arrow of this kind starts in
// its middle. `rows`: how many rows of the node's table the field spans.
void link_field(Picture* picture, const char* id, const char* port, const void* link, Line line, int rows) {
    char span[32] = "";
    if (rows > 1) std::snprintf(span, sizeof span, " rowspan=\"%d\"", rows);
    if (link == nullptr) {
        std::fprintf(picture->dot, "<td port=\"%s\"%s><font point-size=\"10\">NULL</font></td>", port, span);
        return;
    }
    std::fprintf(picture->dot, "<td port=\"%s\"%s width=\"22\"> </td>", port, span);
    add_arrow(picture, id, port, link, line);
}

void close_box(Picture* picture) {
    std::fputs("</tr></table>>];\n", picture->dot);
}

namespace {

// A named variable: its name, then a field holding `value` (a blank where an arrow starts;
// null: a null pointer, NULL).
void draw_variable(Picture* picture, const char* name, const char* value, const void* target, bool index) {
    const bool null_pointer = value == nullptr;
    char id[32];
    name_shape(picture, 'v', id, sizeof id);
    std::fprintf(picture->dot,
                 "  %s [class=\"pointer\" label=<<table border=\"0\" cellborder=\"1\" cellspacing=\"0\" "
                 "cellpadding=\"4\"><tr><td border=\"0\"><b>",
                 id);
    write_text(picture->dot, name);
    std::fprintf(picture->dot, "</b></td><td port=\"value\" width=\"22\">");
    if (null_pointer) {
        std::fputs("<font point-size=\"10\">NULL</font>", picture->dot);
    } else {
        write_text(picture->dot, value);
    }
    std::fputs("</td></tr></table>>];\n", picture->dot);
    add_arrow(picture, id, "value", target, index ? Line::index : Line::link);
}

}  // namespace

void draw_node(Picture* picture, const void* node, const char* data, const void* link) {
    if (!room_for(picture, Kind::node, node)) return;
    char id[32];
    name_shape(picture, 'n', id, sizeof id);
    add_shape(picture, node, id);
    const Look& look = use_look(picture, mark_of(node));
    open_box(picture, id, look);
    data_field(picture, look, data);
    link_field(picture, id, "link", link, Line::link);
    close_box(picture);
}

void draw_fields_node(Picture* picture, const void* node, const char* const names[],
                      const char* const fields[], int field_count, const void* link) {
    if (!room_for(picture, Kind::node, node)) return;
    char id[32];
    name_shape(picture, 'n', id, sizeof id);
    add_shape(picture, node, id);
    const Look& look = use_look(picture, mark_of(node));
    open_box(picture, id, look);
    for (int i = 0; i < field_count; i++) {  // the names of the fields in small letters above them
        std::fputs(
            "<td border=\"0\" cellpadding=\"1\" bgcolor=\"white\"><font point-size=\"10\" color=\"#78909c\">",
            picture->dot);
        write_text(picture->dot, names[i]);
        std::fputs("</font></td>", picture->dot);
    }
    std::fputs(
        "<td border=\"0\" cellpadding=\"1\" bgcolor=\"white\"><font point-size=\"10\" "
        "color=\"#78909c\">link</font></td></tr><tr>",
        picture->dot);
    for (int i = 0; i < field_count; i++) data_field(picture, look, fields[i], i + 1);
    link_field(picture, id, "link", link, Line::link);
    close_box(picture);
}

void draw_two_link_node(Picture* picture, const void* node, const void* llink, const char* data,
                        const void* rlink) {
    if (!room_for(picture, Kind::node, node)) return;
    char id[32];
    name_shape(picture, 'n', id, sizeof id);
    add_shape(picture, node, id);
    const Look& look = use_look(picture, mark_of(node));
    open_box(picture, id, look);
    link_field(picture, id, "llink", llink, Line::link);
    data_field(picture, look, data);
    link_field(picture, id, "rlink", rlink, Line::link);
    close_box(picture);
}

// A row under a shape's data holding `note` in small letters (null: no row).
void note_row(Picture* picture, const Look& look, const char* note) {
    if (note == nullptr) return;
    std::fprintf(picture->dot, "</tr><tr><td port=\"note\"><font point-size=\"10\" color=\"%s\">", look.text);
    write_text(picture->dot, note);
    std::fputs("</font></td>", picture->dot);
}

namespace {

// Whether a node of a binary tree with these children has only one: the missing child then
// keeps its place empty (see gap_if), so that a left child never looks like a right one.
bool one_child(const void* left, const void* right) {
    return (left == nullptr) != (right == nullptr);
}

// The empty place of a missing child, when `missing` is: the children's lines are written left
// one first, so that the left child is placed to the left, and the gap takes its turn.
void gap_if(Picture* picture, const char* id, bool missing) {
    if (missing) add_arrow(picture, id, nullptr, nullptr, Line::gap);
}

// A node of a binary tree: left | data | right, with `note` (null: none) in small letters
// under the data. The right link is a child or, when `right_line` says so, a thread.
void tree_node(Picture* picture, const void* node, const void* left, const char* data, const char* note,
               const void* right, Line right_line) {
    if (!room_for(picture, Kind::node, node)) return;
    char id[32];
    name_shape(picture, 'n', id, sizeof id);
    add_shape(picture, node, id);
    const Look& look = use_look(picture, mark_of(node));
    const void* right_child = right_line == Line::link ? right : nullptr;
    const bool gap = one_child(left, right_child);
    const int rows = note == nullptr ? 1 : 2;
    std::fprintf(picture->dot, "  %s [ordering=out];\n", id);
    open_box(picture, id, look);
    gap_if(picture, id, gap && left == nullptr);
    link_field(picture, id, "left", left, Line::link, rows);
    data_field(picture, look, data);
    gap_if(picture, id, gap && right_child == nullptr);
    link_field(picture, id, "right", right, right_line, rows);
    note_row(picture, look, note);
    close_box(picture);
}

}  // namespace

void draw_tree_node(Picture* picture, const void* node, const void* left, const char* data, const char* note,
                    const void* right) {
    tree_node(picture, node, left, data, note, right, Line::link);
}

void draw_threaded_node(Picture* picture, const void* node, const void* left, const char* data,
                        const void* right, bool right_is_thread) {
    tree_node(picture, node, left, data, nullptr, right, right_is_thread ? Line::thread : Line::link);
}

void draw_tree_cell(Picture* picture, const void* element, const char* text, int index, const void* left,
                    const void* right) {
    if (!room_for(picture, Kind::node, element)) return;
    char id[32];
    name_shape(picture, 'e', id, sizeof id);
    add_shape(picture, element, id);
    const Look& look = use_look(picture, mark_of(element));
    std::fprintf(picture->dot,
                 "  %s [class=\"%s\" ordering=out shape=circle style=\"%s\" penwidth=\"%d\" fillcolor=\"%s\" "
                 "color=\"%s\" margin=0.04 xlabel=<<font point-size=\"10\" color=\"#78909c\">%d</font>> "
                 "label=<<table border=\"0\" cellborder=\"0\"><tr>",
                 id, look.name, node_style(look), look.pen, look.fill, look.line, index);
    data_field(picture, look, text);
    close_box(picture);
    const bool gap = one_child(left, right);
    gap_if(picture, id, gap && left == nullptr);
    add_arrow(picture, id, nullptr, left, Line::branch);
    gap_if(picture, id, gap && right == nullptr);
    add_arrow(picture, id, nullptr, right, Line::branch);
}

void draw_vertex(Picture* picture, const void* vertex, const char* letter, Mark state) {
    draw_noted_vertex(picture, vertex, letter, nullptr, state);
}

void draw_edge(Picture* picture, const void* from, const void* to, bool directed) {
    const Shape* start = shape_for(picture, from, Line::edge);
    if (start == nullptr) return;
    add_arrow(picture, start->id, nullptr, to, directed ? Line::edge : Line::branch);
}

void draw_pointer(Picture* picture, const char* name, const void* target) {
    draw_variable(picture, name, target == nullptr ? nullptr : " ", target, false);
}

void draw_index(Picture* picture, const char* name, int index, const void* target) {
    char value[16];
    std::snprintf(value, sizeof value, "%d", index);
    draw_variable(picture, name, value, target, true);
}

void draw_note(Picture* picture, const char* text) {
    char id[32];
    name_shape(picture, 't', id, sizeof id);
    std::fprintf(picture->dot, "  %s [class=\"note\" label=<", id);
    write_text(picture->dot, text);
    std::fputs(">];\n", picture->dot);
}

void draw_noted_threaded_node(Picture* picture, const void* node, const void* left, const char* data,
                              const char* note, const void* right, bool right_is_thread) {
    tree_node(picture, node, left, data, note, right, right_is_thread ? Line::thread : Line::link);
}

}  // namespace jaryo::dot

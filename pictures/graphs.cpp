// Graphs: noted vertices, marked edges, letter tables.
#include "pictures/graphs.h"

#include "pictures/runtime.h"

#include <cstdio>

namespace jaryo::dot {

// Writes the node statement only as far as the open table row of its label; data_field, note_row
// and close_box then continue the same statement, so nothing else may be written to `dot` between
// them.
void draw_noted_vertex(Picture* picture, const void* vertex, const char* letter, const char* note,
                       Mark state) {
    if (!room_for(picture, Kind::vertex, vertex)) return;
    char id[32];
    name_shape(picture, 'g', id, sizeof id);
    add_shape(picture, vertex, id);
    const Look& look = use_look(picture, state);
    std::fprintf(picture->dot,
                 "  %s [class=\"%s\" shape=circle style=\"%s\" penwidth=\"%d\" fillcolor=\"%s\" "
                 "color=\"%s\" margin=0.04 label=<<table border=\"0\" cellborder=\"0\"><tr>",
                 id, look.name, node_style(look), look.pen, look.fill, look.line);
    data_field(picture, look, letter);
    note_row(picture, look, note);
    close_box(picture);
}

void draw_marked_edge(Picture* picture, const void* from, const void* to, bool directed, const char* label,
                      Mark mark) {
    // The count before the call is the only sign used of whether draw_edge added an arrow: if it
    // goes from 4 to 5, the new one is arrows[4].
    const int before = picture->arrow_count;
    draw_edge(picture, from, to, directed);
    if (picture->arrow_count == before) return;  // an edge from a vertex not drawn, or no room
    Arrow& arrow = picture->arrows[picture->arrow_count - 1];
    // A null label becomes an empty string, and one too long for the field is cut.
    copy_text(arrow.label, label, sizeof arrow.label);
    arrow.mark = mark;
}

void begin_letter_grid(Picture* picture, const char* name, int columns) {
    begin_cells(picture, name, 0, Cells::row);
    // The run is opened as a plain row; this column count is what sets it apart as a grid.
    picture->grid_columns = columns;
}

void index_cells_by_letter(Picture* picture) {
    picture->cell_letters = true;
}

void stand_column_top_down(Picture* picture) {
    picture->column_top_down = true;
}

void stand_below(Picture* picture, const void* above, const void* below) {
    const Shape* upper = shape_at(picture, above);
    const Shape* lower = shape_at(picture, below);
    if (upper == nullptr || lower == nullptr) return;
    // The unseen edge still counts in Graphviz's ranking, which puts its head below its tail. It
    // goes straight to `dot`, leaving `arrows` and arrow_count unchanged.
    std::fprintf(picture->dot, "  %s -> %s [style=invis];\n", upper->id, lower->id);
}

void letter_removed_vertex_numbers(Picture* picture) {
    picture->removed_as_letters = true;
}

}  // namespace jaryo::dot

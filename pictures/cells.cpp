// Runs of array cells.
#include "pictures/cells.h"

#include "pictures/runtime.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace jaryo::dot {

void begin_cells(Picture* picture, const char* name, int first_index, Cells layout) {
    name_shape(picture, 'a', picture->row_id, sizeof picture->row_id);
    copy_text(picture->row_name, name, sizeof picture->row_name);
    picture->row_first_index = first_index;
    picture->row_layout = layout;
    picture->cell_count = 0;
    picture->cell_addresses = false;
    picture->cell_indexes_hidden = false;
    picture->cell_label_count = 0;
    picture->cells_skipped = 0;
    picture->cell_letters = false;
    picture->column_top_down = false;
    picture->grid_columns = 0;
    if (layout == Cells::ring) picture->ring = true;
}

void draw_cell(Picture* picture, const void* element, const char* text, Mark state) {
    if (!room_for(picture, Kind::cell, element, picture->cell_count)) return;
    Cell& cell = picture->cells[picture->cell_count];
    cell.element = element;
    copy_text(cell.text, text, sizeof cell.text);
    cell.pointer = false;
    cell.target = nullptr;
    Mark mark = mark_of(element);
    cell.mark = mark != Mark::none ? mark : state;
    if (picture->row_layout == Cells::ring) {  // each cell a shape of its own: a1_0, a1_1, ...
        char id[48];
        std::snprintf(id, sizeof id, "%s_%d", picture->row_id, picture->cell_count);
        add_shape(picture, element, id, 0);
        picture->shapes[picture->shape_count - 1].ring_slot = picture->cell_count;
    } else {
        add_shape(picture, element, picture->row_id, picture->cell_count,
                  picture->row_layout == Cells::column);
    }
    picture->cell_count++;
}

void draw_int_cell(Picture* picture, const int* element, Mark state) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", *element);
    draw_cell(picture, element, text, state);
}

namespace {

// Each line under a cell (its index, the run's label for it, its address) stands in a row of
// its own with a gap above it, so that no two run into each other; addresses have room on both
// sides too, so that the addresses of neighbouring cells stand apart.
void write_index(Picture* picture, int i) {
    const bool index = !picture->cell_indexes_hidden;
    const bool label = i < picture->cell_label_count;
    const bool address = picture->cell_addresses;
    const bool lines = (index ? 1 : 0) + (label ? 1 : 0) + (address ? 1 : 0) > 1;
    std::fputs(address ? "<td cellpadding=\"10\">" : "<td>", picture->dot);
    if (lines) std::fputs("<table border=\"0\" cellspacing=\"3\" cellpadding=\"0\">", picture->dot);
    const char* const open = lines ? "<tr><td><font point-size=\"10\" color=\"#78909c\">"
                                   : "<font point-size=\"10\" color=\"#78909c\">";
    const char* const close = lines ? "</font></td></tr>" : "</font>";
    if (index) {
        std::fputs(open, picture->dot);
        if (picture->cell_letters) {
            std::fprintf(picture->dot, "%c", static_cast<char>('A' + picture->row_first_index + i));
        } else {
            std::fprintf(picture->dot, "%d", picture->row_first_index + i);
        }
        std::fputs(close, picture->dot);
    }
    if (label) {
        std::fputs(open, picture->dot);
        write_text(picture->dot, picture->cell_labels[i]);
        std::fputs(close, picture->dot);
    }
    if (address) {
        std::fputs(open, picture->dot);
        std::fprintf(
            picture->dot, "%ju",
            static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(picture->cells[i].element)));
        std::fputs(close, picture->dot);
    }
    if (!index && !label && !address) {  // an empty line keeps the row's height
        std::fputs(open, picture->dot);
        std::fputs(close, picture->dot);
    }
    if (lines) std::fputs("</table>", picture->dot);
    std::fputs("</td>", picture->dot);
}

// The name of port `i` of a run of cells, in storage that outlives the run (an arrow from the
// cell is written when the picture is finished).
const char* cell_port(int i, const char* side = "") {
    static char ports[kMostCells][12];
    std::snprintf(ports[i], sizeof ports[i], "c%d%s", i, side);
    return ports[i];
}

// About how wide `text` (CP949) is in points in the pictures' font: a Korean character about
// a square, an ASCII one well under.
int text_width(const char* text) {
    int width = 0;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c != '\0'; c++) {
        if (*c >= 0x81 && c[1] != '\0') {
            width += 14;
            c++;
        } else {
            width += 9;
        }
    }
    return width;
}

// Gives every cell of the run the width of its widest text, two characters at the least, and
// the height of a line, each with room for the thickest outline, so that a cell keeps its size
// whatever it holds and whatever its mark, and the indexes line up from step to step.
void fit_cell_width(Picture* picture) {
    int widest = 2 * 9;
    for (int i = 0; i < picture->cell_count; i++) {
        const int width = text_width(picture->cells[i].text);
        if (width > widest) widest = width;
    }
    const int outline = 2 * thickest_outline();
    std::snprintf(picture->cell_width, sizeof picture->cell_width, " width=\"%d\" height=\"%d\"",
                  widest + 2 * 6 + outline, 22 + outline);
}

// The cell `i` of the run, as the port `port` (c0, c1, ...).
void write_cell(Picture* picture, int i, int port) {
    const Cell& cell = picture->cells[i];
    const Look& look = use_look(picture, cell.mark);
    std::fprintf(picture->dot, "<td port=\"c%d\" bgcolor=\"%s\" color=\"%s\"%s", port, look.fill, look.line,
                 picture->cell_width);
    write_cell_outline(picture->dot, look);
    std::fprintf(picture->dot, "><font color=\"%s\">", look.text);
    if (cell.pointer && cell.target == nullptr) {
        std::fputs("<font point-size=\"10\">NULL</font>", picture->dot);
    } else {
        write_text(picture->dot, cell.text);
    }
    std::fputs("</font></td>", picture->dot);
    if (cell.pointer && picture->row_layout != Cells::ring) {
        // Under a row's cells stand their indexes and addresses: the arrows leave from the sides,
        // the first half's to the left, the others' to the right, clear of them.
        const bool sides = picture->cell_addresses && picture->row_layout == Cells::row;
        const char* side = !sides ? "" : 2 * port < picture->cell_count ? ":sw" : ":se";
        add_arrow(picture, picture->row_id, cell_port(port, side), cell.target, Line::link);
    }
}

void write_row_name(Picture* picture) {
    std::fputs("<td><b>", picture->dot);
    write_text(picture->dot, picture->row_name);
    std::fputs("</b></td>", picture->dot);
}

// A ring of cells: each cell a node with its index below it, an arrow from each to the next
// and from the last back to the first, and the name in the middle.
void end_ring(Picture* picture) {
    std::FILE* dot = picture->dot;
    fit_cell_width(picture);
    for (int j = 0; j < picture->shape_count; j++) {  // how many cells the ring has
        Shape& shape = picture->shapes[j];
        if (shape.ring_slot >= 0 && shape.ring_size == 0) shape.ring_size = picture->cell_count;
    }
    for (int i = 0; i < picture->cell_count; i++) {
        double x = 0;
        double y = 0;
        ring_place(picture->cell_count, i, 0, &x, &y);
        std::fprintf(
            dot,
            "  %s_%d [pos=\"%.2f,%.2f!\" class=\"cells\" label=<<table border=\"0\" cellborder=\"0\" "
            "cellspacing=\"0\" cellpadding=\"8\"><tr>",
            picture->row_id, i, x, y);
        write_cell(picture, i, 0);
        std::fputs("</tr><tr>", dot);
        write_index(picture, i);
        std::fputs("</tr></table>>];\n", dot);
    }
    for (int i = 0; i < picture->cell_count; i++) {
        std::fprintf(dot, "  %s_%d -> %s_%d [color=\"#b0bec5\" arrowsize=0.6];\n", picture->row_id, i,
                     picture->row_id, (i + 1) % picture->cell_count);
    }
    if (picture->row_name[0] != '\0') {  // the name in the middle of the ring
        std::fprintf(dot, "  %s [pos=\"0,0!\" class=\"cells\" label=<<table border=\"0\"><tr>",
                     picture->row_id);
        write_row_name(picture);
        std::fputs("</tr></table>>];\n", dot);
    }
}

// A vertex letter heading a row or a column of a grid, in the grey of the indexes.
void write_grid_letter(Picture* picture, int i) {
    std::fprintf(picture->dot, "<td><font point-size=\"11\" color=\"#78909c\">%c</font></td>",
                 static_cast<char>('A' + i));
}

// A grid: its name in the corner and the column letters on top, then each row after its letter.
void end_letter_grid(Picture* picture) {
    const int columns = picture->grid_columns;
    std::fputs("<tr>", picture->dot);
    write_row_name(picture);
    for (int j = 0; j < columns; j++) write_grid_letter(picture, j);
    std::fputs("</tr>", picture->dot);
    for (int i = 0; i < picture->cell_count; i++) {
        if (i % columns == 0) {
            std::fputs(i == 0 ? "<tr>" : "</tr><tr>", picture->dot);
            write_grid_letter(picture, i / columns);
        }
        write_cell(picture, i, i);
    }
    if (picture->cell_count > 0) std::fputs("</tr>", picture->dot);
}

// A column read from the top: its name, then the first cell and on down, each index to its left.
void end_top_down_column(Picture* picture) {
    if (picture->row_name[0] != '\0') {
        std::fputs("<tr><td></td>", picture->dot);
        write_row_name(picture);
        std::fputs("</tr>", picture->dot);
    }
    for (int i = 0; i < picture->cell_count; i++) {  // the index on the left, clear of the arrows
        std::fputs("<tr>", picture->dot);
        write_index(picture, i);
        write_cell(picture, i, i);
        std::fputs("</tr>", picture->dot);
    }
}

}  // namespace

void end_cells(Picture* picture) {
    std::FILE* dot = picture->dot;
    fit_cell_width(picture);
    if (picture->row_layout == Cells::ring) {
        end_ring(picture);
        picture->cell_count = 0;
        return;
    }
    std::fprintf(dot,
                 "  %s [class=\"cells\" label=<<table border=\"0\" cellborder=\"0\" cellspacing=\"0\" "
                 "cellpadding=\"6\">",
                 picture->row_id);
    const bool named = picture->row_name[0] != '\0';
    if (picture->grid_columns > 0) {
        end_letter_grid(picture);
    } else if (picture->row_layout == Cells::column && picture->column_top_down) {
        end_top_down_column(picture);
    } else if (picture->row_layout ==
               Cells::column) {  // the last cell on top, each with its index to its right
        for (int i = picture->cell_count - 1; i >= 0; i--) {
            std::fputs("<tr>", dot);
            write_cell(picture, i, i);
            write_index(picture, i);
            std::fputs("</tr>", dot);
        }
        if (named) {
            std::fputs("<tr>", dot);
            write_row_name(picture);
            std::fputs("<td></td></tr>", dot);
        }
    } else {  // the name to the left of the cells, the indexes below them
        std::fputs("<tr>", dot);
        if (named) write_row_name(picture);
        for (int i = 0; i < picture->cells_skipped; i++)
            std::fprintf(dot, "<td%s></td>", picture->cell_width);
        for (int i = 0; i < picture->cell_count; i++) write_cell(picture, i, i);
        std::fputs("</tr>", dot);
        if (!picture->cell_indexes_hidden || picture->cell_label_count > 0) {
            std::fputs("<tr>", dot);
            if (named) std::fputs("<td></td>", dot);
            for (int i = 0; i < picture->cells_skipped; i++) std::fputs("<td></td>", dot);
            for (int i = 0; i < picture->cell_count; i++) write_index(picture, i);
            std::fputs("</tr>", dot);
        }
    }
    if (picture->cell_count == 0) std::fputs("<tr><td border=\"1\" color=\"#b0bec5\"> </td></tr>", dot);
    std::fputs("</table>>];\n", dot);
    if (picture->rows_in_order && picture->last_row_id[0] != '\0') {
        std::fprintf(dot, "  %s -> %s [style=invis];\n", picture->last_row_id, picture->row_id);
    }
    copy_text(picture->last_row_id, picture->row_id, sizeof picture->last_row_id);
    picture->cell_count = 0;
}

void draw_char_cells(Picture* picture, const char* name, const char* chars, int count, int reading) {
    begin_cells(picture, name, 0, Cells::row);
    for (int i = 0; i < count; i++) {
        char text[4] = {chars[i], '\0', '\0', '\0'};
        if (chars[i] == '\0') std::memcpy(text, "NUL", 4);  // not \0: a Korean font draws \ as a won sign
        // A byte of a CP949 character is no character alone: it shows as two hex digits.
        if (static_cast<unsigned char>(chars[i]) >= 0x80) {
            std::snprintf(text, sizeof text, "%02X", static_cast<unsigned char>(chars[i]));
        }
        Mark state = i < reading ? Mark::settled : i == reading ? Mark::compared : Mark::none;
        draw_cell(picture, &chars[i], text, state);
    }
    end_cells(picture);
}

void draw_pointer_cell(Picture* picture, const void* element, const void* target, Mark state) {
    const int before = picture->cell_count;
    draw_cell(picture, element, " ", state);
    if (picture->cell_count == before) return;  // a cell left out, and the arrow from it with it
    Cell& cell = picture->cells[picture->cell_count - 1];
    cell.pointer = true;
    cell.target = target;
}

void keep_rows_in_order(Picture* picture) {
    picture->rows_in_order = true;
}

void skip_cells(Picture* picture, int count) {
    picture->cells_skipped = count > 0 ? count : 0;
}

void hide_cell_indexes(Picture* picture) {
    picture->cell_indexes_hidden = true;
}

void show_cell_addresses(Picture* picture) {
    picture->cell_addresses = true;
}

void label_cells(Picture* picture, const char* const labels[], int count) {
    picture->cell_label_count = count < kMostCells ? count : kMostCells;
    for (int i = 0; i < picture->cell_label_count; i++) {
        copy_text(picture->cell_labels[i], labels[i], kLabelRoom);
    }
}

ElementText element_text(char element) {
    ElementText shown{};
    shown.text[0] = element;
    return shown;
}

ElementText element_text(int element) {
    ElementText shown{};
    std::snprintf(shown.text, sizeof shown.text, "%d", element);
    return shown;
}

}  // namespace jaryo::dot

// The shapes' names and places, and the arrows written between them when a picture is finished.
#include "pictures/layout.h"

#include "pictures/runtime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace jaryo::dot {

// A new DOT name for a shape: its kind letter and a number.
void name_shape(Picture* picture, char kind, char* id, std::size_t room) {
    std::snprintf(id, room, "%c%d", kind, ++picture->names_given);
}

void add_shape(Picture* picture, const void* address, const char* id, int cell, bool column) {
    if (address == nullptr) return;
    if (picture->shape_count == kMostShapes) return note_left_out(picture, address);
    Shape& shape = picture->shapes[picture->shape_count++];
    shape.address = address;
    copy_text(shape.id, id, sizeof shape.id);
    shape.cell = cell;
    shape.column = column;
    shape.ring_slot = -1;
    shape.ring_size = 0;
}

const Shape* shape_at(const Picture* picture, const void* address) {
    for (int i = 0; i < picture->shape_count; i++) {
        if (picture->shapes[i].address == address) return &picture->shapes[i];
    }
    return nullptr;
}

// The shape an arrow of this kind lands on. An element drawn twice, as a node of a tree and as
// a cell of its array, is reached by an index in its cell and by a branch of the tree in its node.
const Shape* shape_for(const Picture* picture, const void* address, Line line) {
    if (line == Line::index || line == Line::branch || line == Line::edge) {
        for (int i = 0; i < picture->shape_count; i++) {
            const Shape& shape = picture->shapes[i];
            if (shape.address == address && (shape.cell >= 0) == (line == Line::index)) return &shape;
        }
    }
    return shape_at(picture, address);
}

void add_arrow(Picture* picture, const char* from, const char* port, const void* to, Line line) {
    if (to == nullptr && line != Line::gap) return;
    if (line != Line::gap) picture->given[static_cast<int>(Kind::arrow)]++;
    if (picture->arrow_count == kMostArrows) {
        if (line != Line::gap) picture->left_out[static_cast<int>(Kind::arrow)]++;
        return;
    }
    Arrow& arrow = picture->arrows[picture->arrow_count++];
    copy_text(arrow.from, from, sizeof arrow.from);
    arrow.port = port;
    arrow.to = to;
    arrow.line = line;
    arrow.label[0] = '\0';
    arrow.mark = Mark::none;
}

namespace {

// --- Nodes in one row (keep_nodes_in_one_row) ---
// The nodes share one group, so that Graphviz draws the links between them straight, in one
// row; a link back to a node before it (a circular list's last link, a doubly linked list's
// llink) takes no part in placing them and runs below the row, through no node and no label.

// Whether the shape named `id` was drawn before the one named `other`: their names count up.
bool drawn_before(const char* id, const char* other) {
    return std::atoi(id + 1) < std::atoi(other + 1);
}

bool is_llink(const Arrow& arrow) {
    return arrow.port != nullptr && std::strcmp(arrow.port, "llink") == 0;
}

// Whether the arrow to the shape `to` leads back along the row: an llink, or the link of a node
// or a named pointer to a node drawn before it (a removed node's links onward lead on).
bool links_back(const Arrow& arrow, const Shape* to) {
    if (is_llink(arrow)) return true;
    return arrow.from[0] != 'g' && drawn_before(to->id, arrow.from);
}

// Whether the pointers at slot `slot` of a ring of `size` cells stand above it on the right
// (see ring_place), their arrows leaving their fields from below.
bool ring_arrow_from_below(int size, int slot) {
    return 8 * slot > size && 8 * slot < 3 * size;  // less than 45 degrees from the right
}

}  // namespace

// The place in inches of slot `slot` of a ring of `size` cells, slot 0 on top and the next
// ones clockwise: on the ring itself for `out` 0, and outside it for the shapes that point at
// the slot (`out` 1 for the first; a second one stands below the first beside the ring's
// left side, further out above it, where the names are wide). Below the ring they stand to the
// left of the slot, so that their arrows come in from the side and not through the index under
// it; on the right above the slot, their arrows leaving downwards (see ring_arrow_from_below),
// clear of their names.
void ring_place(int size, int slot, int out, double* x, double* y) {
    const double radius = size > 4 ? 0.3 * size : 1.1;
    const double angle = 1.5707963267948966 - slot * 6.283185307179586 / size;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    *x = radius * c;
    *y = radius * s;
    if (out == 0) return;
    if (s < -0.7) {  // below the ring, where each slot's index stands under it: to its left
        *x -= 1.1;
        *y -= 0.45 * (out - 1);
        return;
    }
    if (ring_arrow_from_below(size, slot)) {  // on the right, where an arrow to the left would cross
                                              // the pointer's name: above it
        *x += 0.5;
        *y += 0.7 + 0.45 * (out - 1);
        return;
    }
    *x += 0.9 * c;
    *y += 0.9 * s;
    if (out == 1) return;
    if (c > 0.7 || c < -0.7) {
        *y -= 0.45 * (out - 1);
    } else {
        *x += 0.45 * (out - 1) * c;
        *y += 0.45 * (out - 1) * s;
    }
}

namespace {

// Whether an arrow of this kind is a pointer between two nodes of a linked structure.
bool between_nodes(Line line) {
    return line == Line::link || line == Line::removed;
}

// The index of an arrow that comes back from the shape arrow `i` points at, or -1.
int arrow_back(const Picture* picture, int i) {
    const Shape* to = shape_at(picture, picture->arrows[i].to);
    if (!between_nodes(picture->arrows[i].line)) return -1;
    for (int j = 0; j < picture->arrow_count; j++) {
        const Shape* back_to = shape_at(picture, picture->arrows[j].to);
        if (j != i && to->cell < 0 && back_to != nullptr && between_nodes(picture->arrows[j].line) &&
            std::strcmp(picture->arrows[j].from, to->id) == 0 &&
            std::strcmp(back_to->id, picture->arrows[i].from) == 0) {
            return j;
        }
    }
    return -1;
}

// The empty place of a missing child: an invisible shape of a node's size, under its parent.
void draw_gap(Picture* picture, const Arrow& arrow) {
    char id[32];
    name_shape(picture, 'h', id, sizeof id);
    std::fprintf(picture->dot, "  %s [style=invis label=\"\" width=0.5 height=0.3];\n", id);
    std::fprintf(picture->dot, "  %s -> %s [style=invis];\n", arrow.from, id);
}

// The rest of an edge's attributes: its label and, when it is marked, its colour; then the end.
void write_edge_look(Picture* picture, const Arrow& arrow) {
    if (arrow.label[0] != '\0') {
        // On a white ground with room round it, so that the line under a weight and a weight
        // beside it never run into it ("3" and "2" read as "32").
        std::fputs(
            " label=<<table border=\"0\" cellpadding=\"3\" bgcolor=\"white\"><tr><td>"
            "<font point-size=\"11\">",
            picture->dot);
        write_text(picture->dot, arrow.label);
        std::fputs("</font></td></tr></table>>", picture->dot);
    }
    if (arrow.mark != Mark::none) {
        const Look& look = use_look(picture, arrow.mark);
        std::fprintf(picture->dot, " color=\"%s\" fontcolor=\"%s\" penwidth=3", look.line, look.text);
    }
    std::fputs("];\n", picture->dot);
}

}  // namespace

void draw_arrows(Picture* picture) {
    for (int i = 0; i < picture->arrow_count; i++) {
        const Arrow& arrow = picture->arrows[i];
        if (arrow.line == Line::gap) {
            draw_gap(picture, arrow);
            continue;
        }
        const Shape* to = shape_for(picture, arrow.to, arrow.line);
        char end[32];
        if (to == nullptr) {
            if (!was_left_out(picture, arrow.to)) continue;  // it points at nothing this picture holds
            draw_left_out_end(picture, end, sizeof end);
        } else {
            copy_text(end, to->id, sizeof end);
        }
        // A pointer into a ring stands outside the slot it points at.
        if (to != nullptr && to->ring_slot >= 0) {
            int pointing = 1;
            for (int j = 0; j < i; j++) pointing += shape_at(picture, picture->arrows[j].to) == to ? 1 : 0;
            double x = 0;
            double y = 0;
            ring_place(to->ring_size, to->ring_slot, pointing, &x, &y);
            std::fprintf(picture->dot, "  %s [pos=\"%.2f,%.2f!\"];\n", arrow.from, x, y);
        }
        if (arrow.port == nullptr) {
            std::fprintf(picture->dot, "  %s -> %s", arrow.from, end);
        } else {
            const bool below =
                to != nullptr && to->ring_slot >= 0 && ring_arrow_from_below(to->ring_size, to->ring_slot);
            std::fprintf(picture->dot, "  %s:%s%s -> %s", arrow.from, arrow.port,
                         below                                                       ? ":s"
                         : arrow.line == Line::index || std::strchr(arrow.port, ':') ? ""
                                                                                     : ":c",
                         end);
        }
        if (to != nullptr && to->cell >= 0) {
            // Into a cell from the side away from its index: a column's from the left, a
            // row's (laid out from the top) from above.
            std::fprintf(picture->dot, ":c%d%s", to->cell, to->column ? ":w" : picture->top_down ? ":n" : "");
        }
        // Two nodes linked both ways (a doubly linked list): one arrow lands on the top of its
        // node, the other on the bottom, so that they do not lie on one line.
        const bool row_link = to != nullptr && picture->one_row && between_nodes(arrow.line);
        const Shape* beside = nullptr;  // the node a pointer stands above or below
        if (row_link && !links_back(arrow, to)) {
            std::fputs(":w", picture->dot);
        } else if (row_link && arrow.from[0] == 'v') {  // a pointer named after the row: beside its node
            beside = to;
        } else if (row_link) {
            std::fputs(":s [constraint=false]", picture->dot);
        } else {
            int back = to == nullptr ? -1 : arrow_back(picture, i);
            if (back >= 0) std::fputs(back > i ? ":n" : ":s", picture->dot);
        }
        switch (arrow.line) {
            case Line::index:
                std::fputs(" [];\n", picture->dot);
                break;
            case Line::branch:
                std::fputs(" [class=\"branch\" dir=none", picture->dot);
                write_edge_look(picture, arrow);
                break;
            case Line::edge:
                std::fputs(" [class=\"edge\"", picture->dot);
                write_edge_look(picture, arrow);
                break;
            case Line::thread:
                // A thread leads back up the tree: it takes no part in placing the levels.
                std::fputs(
                    " [class=\"thread\" tailclip=false arrowtail=dot dir=both style=dashed "
                    "color=\"#78909c\" constraint=false];\n",
                    picture->dot);
                break;
            default:
                std::fprintf(picture->dot, " [tailclip=false arrowtail=dot dir=both%s];\n",
                             arrow.line == Line::removed ? " style=dashed color=\"#c62828\"" : "");
        }
        if (beside != nullptr)
            std::fprintf(picture->dot, "  { rank=same; %s; %s; }\n", beside->id, arrow.from);
    }
}

void lay_out_top_down(Picture* picture) {
    picture->top_down = true;
}

void begin_same_rank(Picture* picture) {
    std::fputs("  { rank=same;\n", picture->dot);
}

void end_same_rank(Picture* picture) {
    std::fputs("  }\n", picture->dot);
}

void begin_group(Picture* picture, const char* label) {
    std::fprintf(picture->dot,
                 "  subgraph cluster_%d {\n  graph [style=\"rounded\" color=\"#b0bec5\" fontsize=11 label=<",
                 ++picture->groups);
    write_text(picture->dot, label);
    std::fputs(">];\n", picture->dot);
}

void end_group(Picture* picture) {
    std::fputs("  }\n", picture->dot);
}

void keep_nodes_in_one_row(Picture* picture) {
    picture->one_row = true;
}

}  // namespace jaryo::dot

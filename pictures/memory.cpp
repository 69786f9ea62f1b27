// Variables in memory as boxes.
#include "pictures/memory.h"

#include "pictures/runtime.h"

#include <cstdint>
#include <cstdio>

namespace jaryo::dot {

namespace {

// A variable in memory: its name, its box (a value, or an arrow's start) and its address.
void draw_box(Picture* picture, const char* name, const void* address, const char* value, bool pointer,
              const void* target, bool show_address) {
    char id[32];
    name_shape(picture, 'm', id, sizeof id);
    // Arrows keep only the target's address and look it up in draw_arrows, so a pointer may be
    // drawn before the variable it points at. A null address registers nothing, and no arrow can
    // land on the box.
    add_shape(picture, address, id);
    std::fprintf(picture->dot,
                 "  %s [class=\"variable\" label=<<table border=\"0\" cellborder=\"0\" cellspacing=\"0\" "
                 "cellpadding=\"4\"><tr><td><b>",
                 id);
    write_text(picture->dot, name);
    // An unmarked variable gets the look of Mark::none; use_look also notes the mark for the
    // legend.
    const Look& look = use_look(picture, mark_of(address));
    // The tag stays open for write_cell_outline to add its attributes; the port is where a
    // pointer's arrow starts.
    std::fprintf(picture->dot, "</b></td></tr><tr><td port=\"value\" bgcolor=\"%s\" color=\"%s\"", look.fill,
                 look.line);
    write_cell_outline(picture->dot, look);
    std::fputs(">", picture->dot);
    // add_arrow drops a link to null, so this word is all that shows it.
    if (pointer && target == nullptr) {
        std::fputs("<font point-size=\"10\">NULL</font>", picture->dot);
    } else {
        std::fprintf(picture->dot, "<font color=\"%s\">", look.text);
        // A pointer comes with a null `value`, which must not be read: a blank fills its cell.
        write_text(picture->dot, pointer ? " " : value);
        std::fputs("</font>", picture->dot);
    }
    std::fputs("</td></tr>", picture->dot);
    if (show_address) {
        // Widened to uintmax_t because %ju expects exactly that type.
        std::fprintf(picture->dot, "<tr><td><font point-size=\"10\" color=\"#78909c\">%ju</font></td></tr>",
                     static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(address)));
    }
    std::fputs("</table>>];\n", picture->dot);
    // Under the box stands its address: the arrow leaves from the box's side, clear of it.
    if (pointer) add_arrow(picture, id, show_address ? "value:e" : "value", target, Line::link);
}

}  // namespace

void draw_variable_box(Picture* picture, const char* name, const void* address, const char* value,
                       bool show_address) {
    draw_box(picture, name, address, value, false, nullptr, show_address);
}

void draw_pointer_box(Picture* picture, const char* name, const void* address, const void* target,
                      bool show_address) {
    // The flag, not `target`, makes it a pointer, so a null target still reads as NULL.
    draw_box(picture, name, address, nullptr, true, target, show_address);
}

}  // namespace jaryo::dot

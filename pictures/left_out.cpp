// What a picture leaves out when it is given more than it draws, and the line saying so.
#include "pictures/runtime.h"

#include <cstdio>
#include <cstdlib>

namespace jaryo::dot {

// Notes that the shape of `address` is left out: an arrow to it ends in a "…".
void note_left_out(Picture* picture, const void* address) {
    if (address == nullptr) return;
    if (picture->left_out_at_count == picture->left_out_at_room) {
        const int room = picture->left_out_at_room == 0 ? 256 : 2 * picture->left_out_at_room;
        void* grown = std::realloc(picture->left_out_at, room * sizeof(const void*));
        if (grown == nullptr) return;  // the arrow to it is then left out with it
        picture->left_out_at = static_cast<const void**>(grown);
        picture->left_out_at_room = room;
    }
    picture->left_out_at[picture->left_out_at_count++] = address;
}

bool was_left_out(const Picture* picture, const void* address) {
    for (int i = 0; i < picture->left_out_at_count; i++) {
        if (picture->left_out_at[i] == address) return true;
    }
    return false;
}

// Counts one node, vertex or cell given to the picture, and whether it has room for it: a
// picture draws no more than kMostNodes nodes and vertices together, and no more than
// kMostCells cells in a run (`in_run`: how many the run has so far).
bool room_for(Picture* picture, Kind kind, const void* address, int in_run) {
    const int k = static_cast<int>(kind);
    picture->given[k]++;
    const int drawn =
        picture->given[static_cast<int>(Kind::node)] + picture->given[static_cast<int>(Kind::vertex)] -
        picture->left_out[static_cast<int>(Kind::node)] - picture->left_out[static_cast<int>(Kind::vertex)];
    const bool room = kind == Kind::cell ? in_run < kMostCells : drawn <= kMostNodes;
    if (!room) {
        picture->left_out[k]++;
        note_left_out(picture, address);
    }
    return room;
}

// Where an arrow to a shape left out ends: a "…" of its own, in the grey of the indexes.
void draw_left_out_end(Picture* picture, char* id, std::size_t room) {
    name_shape(picture, 'x', id, room);
    std::fprintf(picture->dot,
                 "  %s [class=\"left-out\" label=<<font color=\"#78909c\">\xe2\x80\xa6</font>>];\n", id);
}

namespace {

// `n` in decimal with a comma between each three digits, as in 30,000.
void write_count(std::FILE* out, int n) {
    if (n >= 1000) {
        write_count(out, n / 1000);
        std::fprintf(out, ",%03d", n % 1000);
    } else {
        std::fprintf(out, "%d", n);
    }
}

}  // namespace

// What the picture left out, in one line: "노드 30,000개 중 처음 500개만 그렸습니다"; nothing
// when it left out nothing.
void write_left_out(Picture* picture) {
    static const char* const kWords[kKindCount] = {"노드", "정점", "칸", "화살표"};  // already UTF-8
    bool any = false;
    for (int k = 0; k < kKindCount; k++) {
        if (picture->left_out[k] == 0) continue;
        std::fputs(any ? ", " : "", picture->dot);
        std::fprintf(picture->dot, "%s ", kWords[k]);
        write_count(picture->dot, picture->given[k]);
        std::fputs("개 중 처음 ", picture->dot);
        write_count(picture->dot, picture->given[k] - picture->left_out[k]);
        std::fputs("개", picture->dot);
        any = true;
    }
    if (any) std::fputs("만 그렸습니다", picture->dot);
}

bool left_out_any(const Picture* picture) {
    for (int count : picture->left_out) {
        if (count > 0) return true;
    }
    return false;
}

}  // namespace jaryo::dot

// The pictures of the recursive factorial (see factorial_draw.h).
#include "foundations/factorial_draw.h"

#include <cinttypes>
#include <cstdio>

namespace jaryo::factorial {

int calls[kLargestFactorialArgument + 1];
int depth = 0;

using namespace jaryo::dot;

void draw_call_stack(Picture* picture, bool returning, std::int32_t value) {
    set_caption(picture, "fact의 호출 스택");
    name_mark(picture, Mark::added, "지금 시작한 호출");
    name_mark(picture, Mark::removed, "값을 반환하는 호출");
    const int kShown = 12;  // a deep recursion shows its top frames and how many lie below
    const int lowest = depth > kShown ? depth - kShown : 0;
    begin_cells(picture, "호출 스택", lowest, Cells::column);
    for (int d = lowest; d < depth; d++) {
        char frame[64];
        const bool top = d == depth - 1;
        if (top && returning) {
            std::snprintf(frame, sizeof frame, "fact(%d) = %" PRId32, calls[d], value);
        } else {
            std::snprintf(frame, sizeof frame, "fact(%d)", calls[d]);
        }
        draw_cell(picture, &calls[d], frame, top ? (returning ? Mark::removed : Mark::added) : Mark::none);
    }
    end_cells(picture);
    if (lowest > 0) {
        char below[64];
        std::snprintf(below, sizeof below, "그 아래 호출 %d개", lowest);
        draw_note(picture, below);
    }
}

}  // namespace jaryo::factorial

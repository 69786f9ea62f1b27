// The recursive factorial trace (see factorial.h).
#include "foundations/factorial.h"

#include <cinttypes>
#include <cstdio>

namespace jaryo::factorial {

#ifdef JARYO_DRAWING
namespace {
// The drawing build's own record of the calls of fact still active, the first at index 0.
int calls[kLargestFactorialArgument + 1];
int depth = 0;
}  // namespace
#endif

std::int32_t fact(int k) {
    JARYO_PICTURE(calls[depth++] = k);
    if (k <= 1) {
        std::printf("\n fact(1) 함수 호출!");
        JARYO_PICTURE(take_picture(draw_call_stack, false, 0));
        std::printf("\n fact(1) 값 1 반환!!");
        JARYO_PICTURE(take_picture(draw_call_stack, true, 1));
        JARYO_PICTURE(depth--);
        return 1;
    }
    std::printf("\n fact(%d) 함수 호출!", k);
    JARYO_PICTURE(take_picture(draw_call_stack, false, 0));
    // Unsigned 32-bit multiplication wraps modulo 2^32 where a signed one would overflow;
    // the product is then read back as a signed number.
    std::uint32_t product = static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(fact(k - 1));
    std::int32_t value = static_cast<std::int32_t>(product);
    std::printf("\n fact(%d) 값 %" PRId32 " 반환!!", k, value);
    JARYO_PICTURE(take_picture(draw_call_stack, true, value));
    JARYO_PICTURE(depth--);
    return value;
}

#ifdef JARYO_DRAWING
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
#endif

}  // namespace jaryo::factorial

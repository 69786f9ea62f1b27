// The pictures of the recursive factorial (see factorial_draw.h).
#include "foundations/factorial_draw.h"

#include <cinttypes>
#include <cstdio>

namespace jaryo::factorial {

using namespace jaryo::dot;

namespace {

// The calls of fact still active, the first at index 0: each call is pushed as it begins and
// popped as it returns.
int calls[kLargestFactorialArgument + 1];
int depth = 0;

// The frame of a call fact(k) as the trace names it: a call with k at most 1 stops the
// recursion and says "fact(1)" whatever k it was given (0, or a negative number).
int traced_argument(int k) {
    return k < 1 ? 1 : k;
}

void draw_call_stack(Picture* picture, bool returning, std::int32_t value) {
    const int k = depth > 0 ? calls[depth - 1] : 1;
    if (k < 1 && returning) {
        format_caption(picture, "fact(%d) 반환: 값 1 (출력에는 fact(1)로 나옵니다)", k);
    } else if (k < 1) {
        format_caption(picture, "fact(%d) 호출: %d ≤ 1이므로 재귀를 멈춥니다 (출력에는 fact(1))", k, k);
    } else if (returning) {
        format_caption(picture, "fact(%d) 반환: 값 %" PRId32 ", 프레임이 스택에서 빠집니다", k, value);
    } else {
        format_caption(picture, "fact(%d) 호출: 호출 스택에 프레임이 쌓입니다", k);
    }
    name_mark(picture, Mark::added, "지금 시작한 호출");
    name_mark(picture, Mark::removed, "값을 반환하는 호출");
    const int kShown = 12;  // a deep recursion shows its top frames and how many lie below
    const int lowest = depth > kShown ? depth - kShown : 0;
    begin_cells(picture, "호출 스택", lowest, Cells::column);
    for (int d = lowest; d < depth; d++) {
        char frame[64];
        const bool top = d == depth - 1;
        if (top && returning) {
            std::snprintf(frame, sizeof frame, "fact(%d) = %" PRId32, traced_argument(calls[d]), value);
        } else {
            std::snprintf(frame, sizeof frame, "fact(%d)", traced_argument(calls[d]));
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

}  // namespace

void called(int k) {
    if (depth <= kLargestFactorialArgument) calls[depth++] = k;
    take_picture(draw_call_stack, false, 0);
}

void returned(int /*k*/, std::int32_t value) {
    take_picture(draw_call_stack, true, value);
    if (depth > 0) depth--;
}

}  // namespace jaryo::factorial

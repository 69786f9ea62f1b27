// The pictures of the recursive factorial (foundations/factorial.h), for the drawing build only.
#pragma once

#include <cstdint>

#include "foundations/factorial.h"
#include "pictures/dot.h"

namespace jaryo::factorial {

// The drawing build's own record of the calls of fact still active, the first at index 0:
// fact's hooks push each call as it begins and pop it as it returns.
extern int calls[kLargestFactorialArgument + 1];
extern int depth;

// Draws the calls of fact still active as a column of frames, the first call at the bottom:
// the call just begun marked, or the call about to return `value` shown as leaving.
void draw_call_stack(dot::Picture* picture, bool returning, std::int32_t value);

}  // namespace jaryo::factorial

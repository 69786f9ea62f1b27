// The pictures of the recursive factorial (foundations/factorial.h), for the drawing build only.
#pragma once

#include <cstdint>

#include "foundations/factorial.h"
#include "pictures/dot.h"

namespace jaryo::factorial {

// The events of fact: the call fact(k) has begun, and it is returning `value`. Each takes a
// picture of the call stack, the calls still active as a column of frames with the first call
// at the bottom: the call just begun marked, or the call returning shown as leaving with its
// value, after which its frame is gone.
void called(int k);
void returned(int k, std::int32_t value);

}  // namespace jaryo::factorial

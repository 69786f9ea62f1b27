// A recursive factorial in 32-bit arithmetic that prints a line as each call begins and as
// it returns.
#pragma once

#include <cstdint>

#include "pictures/picture.h"

namespace jaryo::factorial {

// The largest number whose factorial is traced. The recursion goes that many calls deep, and
// 1000 calls stay far inside the smallest default stack of Linux, macOS and Windows (1 MiB on
// Windows), debug and sanitizer builds included.
inline constexpr int kLargestFactorialArgument = 1000;

// Returns the factorial of `k` modulo 2^32 read as a signed 32-bit number (so from 13 on the
// low 32 bits of the true value), printing "fact(k) 함수 호출!" as a call begins and
// "fact(k) 값 ... 반환!!" as it returns. Every k up to 1, negative ones included, prints the
// two fixed fact(1) lines and returns 1. The caller keeps `k` at most kLargestFactorialArgument.
std::int32_t fact(int k);

#ifdef JARYO_DRAWING
// Draws the calls of fact still active as a column of frames, the first call at the bottom:
// the call just begun marked, or the call about to return `value` shown as leaving.
void draw_call_stack(dot::Picture* picture, bool returning, std::int32_t value);
#endif

}  // namespace jaryo::factorial

// A recursive factorial in 32-bit arithmetic that prints a line as each call begins and as
// it returns.
#pragma once

#include <cstdint>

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

}  // namespace jaryo::factorial

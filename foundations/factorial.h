// A recursive factorial in 32-bit arithmetic that prints a line as each call begins and as
// it returns, and the reading of the number it starts from.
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

// Reads an integer typed at the keyboard as scanf("%d") does: blanks and line breaks are
// skipped, then an optional sign and the digits are read, and the first byte after them is
// left for the next read. Returns false, leaving `n` unchanged, when the input does not begin
// with a number (the byte that is not one is left unread) or when the number lies outside the
// range of int (all its digits are read). A failed read ends the program as read_byte
// (common/streams.h) says, so it is never taken for input that is not a number.
bool read_int(int* n);

}  // namespace jaryo::factorial

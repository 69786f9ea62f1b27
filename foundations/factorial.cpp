// The recursive factorial trace and its number reader (see factorial.h).
#include "foundations/factorial.h"

#include <cctype>
#include <cinttypes>
#include <climits>
#include <cstdio>

#include "common/streams.h"

namespace jaryo::factorial {

std::int32_t fact(int k) {
    if (k <= 1) {
        std::printf("\n fact(1) 함수 호출!");
        std::printf("\n fact(1) 값 1 반환!!");
        return 1;
    }
    std::printf("\n fact(%d) 함수 호출!", k);
    // Unsigned 32-bit multiplication wraps modulo 2^32 where a signed one would overflow;
    // the product is then read back as a signed number.
    std::uint32_t product = static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(fact(k - 1));
    std::int32_t value = static_cast<std::int32_t>(product);
    std::printf("\n fact(%d) 값 %" PRId32 " 반환!!", k, value);
    return value;
}

bool read_int(int* n) {
    int c = read_byte();
    while (c != EOF && std::isspace(c)) c = read_byte();

    bool negative = false;
    if (c == '+' || c == '-') {
        negative = (c == '-');
        c = read_byte();
    }
    if (c == EOF || !std::isdigit(c)) {
        if (c != EOF) std::ungetc(c, stdin);  // left for the next read, as scanf leaves it
        return false;
    }

    // Past 11 digits the number is beyond every int; the rest of its digits are read but
    // no longer added, so the value cannot overflow.
    const long long kBeyondEveryInt = 10'000'000'000LL;
    long long magnitude = 0;
    for (; c != EOF && std::isdigit(c); c = read_byte()) {
        if (magnitude < kBeyondEveryInt) magnitude = magnitude * 10 + (c - '0');
    }
    if (c != EOF) std::ungetc(c, stdin);

    const long long value = negative ? -magnitude : magnitude;
    if (value < INT_MIN || value > INT_MAX) return false;
    *n = static_cast<int>(value);
    return true;
}

}  // namespace jaryo::factorial

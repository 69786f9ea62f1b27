// Reading an integer typed at the keyboard (see read_int.h).
#include "common/read_int.h"

#include <cctype>
#include <climits>
#include <cstdio>

#include "common/streams.h"

namespace jaryo {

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

}  // namespace jaryo

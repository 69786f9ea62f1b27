// The factorial module: the 32-bit wrap of fact past 12! and at its edges.
#include "foundations/factorial.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "testing/program_test.h"

namespace {

using namespace jaryo::factorial;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

// fact(k)'s value, its trace left aside (the program tests read the traces).
std::int32_t value_of_fact(int k) {
    std::int32_t value = 0;
    capture_output([&] { value = fact(k); });
    return value;
}

// The low 32 bits of each factorial, read as a signed number: 13! = 6227020800 wraps to
// 1932053504, 17! wraps below zero, and from 34! on 32 factors of 2 leave nothing.
TEST(Fact, WrapsModulo2To32) {
    struct Case {
        int k;
        std::int32_t value;
    };
    const Case cases[] = {
        {2, 2},
        {5, 120},
        {12, 479001600},
        {13, 1932053504},
        {14, 1278945280},
        {17, -288522240},
        {20, -2102132736},
        {32, INT32_MIN},
        {33, INT32_MIN},
        {34, 0},
        {kLargestFactorialArgument, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(value_of_fact(c.k), c.value) << c.k << "!";
}

TEST(Fact, EveryNumberUpToOneIsTheFixedBaseCase) {
    for (int k : {1, 0, -1, -3, INT_MIN}) {
        std::int32_t value = 0;
        const std::string trace = capture_output([&] { value = fact(k); });
        EXPECT_EQ(value, 1) << k;
        EXPECT_TRUE(same_bytes("\n fact(1) 함수 호출!\n fact(1) 값 1 반환!!", trace)) << k;
    }
}

}  // namespace

// The factorial module: the 32-bit wrap of fact past 12! and at its edges, and the number
// reader with every kind of input that factorial_trace may meet.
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

// What read_int made of some input, and the bytes it left for later reads.
struct NumberRead {
    bool read = false;
    int n = 0;
    std::string after;
};

NumberRead read_number(const std::string& input) {
    NumberRead result;
    result.n = 77;  // a number read_int must leave alone when it reads none
    capture_output(
        [&] {
            result.read = read_int(&result.n);
            for (int c = std::getchar(); c != EOF; c = std::getchar()) result.after += static_cast<char>(c);
        },
        input);
    return result;
}

TEST(ReadInt, ReadsWhatScanfReadsAndLeavesTheRest) {
    struct Case {
        std::string input;
        int n;
        std::string after;
    };
    const Case cases[] = {
        {"4\n", 4, "\n"},         {"  \n\t-3\n", -3, "\n"},        {"+5\n", 5, "\n"},
        {"007", 7, ""},           {"5abc\n", 5, "abc\n"},          {"0x10\n", 0, "x10\n"},
        {"12 13\n", 12, " 13\n"}, {"2147483647\n", INT_MAX, "\n"}, {"-2147483648\n", INT_MIN, "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const NumberRead result = read_number(c.input);
        EXPECT_TRUE(result.read);
        EXPECT_EQ(result.n, c.n);
        EXPECT_EQ(result.after, c.after);
    }
}

TEST(ReadInt, RefusesWhatIsNoNumberOrBeyondInt) {
    struct Case {
        std::string input;
        std::string after;
    };
    const Case cases[] = {
        {"", ""},
        {"\n\n  \n", ""},
        {"abc\n", "abc\n"},
        {"-\n", "\n"},
        {"+-5\n", "-5\n"},
        {"- 5\n", " 5\n"},
        {"가\n", "가\n"},
        {"2147483648\n", "\n"},
        {"-2147483649\n", "\n"},
        {"4294967300\n", "\n"},  // would wrap to 4 in 32 bits
        {"99999999999999999999999999\n", "\n"},
        {"-99999999999999999999999999 7\n", " 7\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const NumberRead result = read_number(c.input);
        EXPECT_FALSE(result.read);
        EXPECT_EQ(result.n, 77);
        EXPECT_EQ(result.after, c.after);
    }
}

}  // namespace

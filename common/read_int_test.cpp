// The number reader with every kind of input that factorial_trace may meet: what it makes of
// the input and which bytes it leaves for the next read.
#include "common/read_int.h"

#include <climits>
#include <cstdio>
#include <string>

#include "testing/program_test.h"

namespace {

using jaryo::read_int;

using jaryo::test::capture_output;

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

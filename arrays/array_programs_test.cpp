// The five array programs, run as processes: the sales traces with their addresses, and the
// two polynomial traces byte for byte.
#include <string>
#include <string_view>

#include "testing/program_test.h"

namespace {

using jaryo::test::as_printed;
using jaryo::test::kClosedInput;
using jaryo::test::ran_as;
using jaryo::test::run_program;
using jaryo::test::same_bytes;
using jaryo::test::split_addresses;
using jaryo::test::whole_stack_address;

// Runs a sales program and checks its text around the addresses, and that the addresses are
// whole pointer values one int apart.
void expect_sales_trace(const char* program, const std::string& expected_text, std::size_t count) {
    for (std::string_view input : {std::string_view("\n"), kClosedInput}) {
        SCOPED_TRACE(testing::Message() << program << " with " << input.size() << " bytes of input");
        jaryo::test::Outcome run = run_program(program, input);
        jaryo::test::AddressTrace trace = split_addresses(expected_text, run.out);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(same_bytes(as_printed(expected_text), trace.text));
        ASSERT_EQ(trace.addresses.size(), count);
        for (std::size_t i = 1; i < count; i++) {
            EXPECT_EQ(trace.addresses[i] - trace.addresses[i - 1], sizeof(int)) << "element " << i;
        }
        EXPECT_TRUE(whole_stack_address(trace.addresses[0]));
    }
}

TEST(SalesPrograms, PrintEachElementWithItsAddress) {
    expect_sales_trace(PROGRAM(sales_1d),
                       "\n address : @ sale[0]= 157"
                       "\n address : @ sale[1]= 209"
                       "\n address : @ sale[2]= 251"
                       "\n address : @ sale[3]= 312",
                       4);
}

TEST(SalesPrograms, WalkTwoDimensionsWithOnePointer) {
    expect_sales_trace(PROGRAM(sales_2d),
                       "\n address : @ sale 0 = 63"
                       "\n address : @ sale 1 = 84"
                       "\n address : @ sale 2 = 140"
                       "\n address : @ sale 3 = 130"
                       "\n address : @ sale 4 = 157"
                       "\n address : @ sale 5 = 209"
                       "\n address : @ sale 6 = 251"
                       "\n address : @ sale 7 = 312",
                       8);
}

TEST(SalesPrograms, WalkThreeDimensionsWithOnePointer) {
    expect_sales_trace(PROGRAM(sales_3d),
                       "\n address : @ sale  0 =  63"
                       "\n address : @ sale  1 =  84"
                       "\n address : @ sale  2 = 140"
                       "\n address : @ sale  3 = 130"
                       "\n address : @ sale  4 = 157"
                       "\n address : @ sale  5 = 209"
                       "\n address : @ sale  6 = 251"
                       "\n address : @ sale  7 = 312"
                       "\n address : @ sale  8 =  59"
                       "\n address : @ sale  9 =  80"
                       "\n address : @ sale 10 = 130"
                       "\n address : @ sale 11 = 135"
                       "\n address : @ sale 12 = 149"
                       "\n address : @ sale 13 = 187"
                       "\n address : @ sale 14 = 239"
                       "\n address : @ sale 15 = 310",
                       16);
}

TEST(PolynomialPrograms, PrintTheTwoOperandsAndTheirSum) {
    const std::string array_trace =
        "\n A(x) =  4x^3 +  3x^2 +  5x^1 +  0x^0\n"
        "\n B(x) =  3x^4 +  1x^3 +  0x^2 +  2x^1 +  1x^0\n"
        "\n C(x) =  3x^4 +  5x^3 +  3x^2 +  7x^1 +  1x^0\n";
    const std::string list_trace =
        "\n A(x) =  4x^3 +  3x^2 +  5x^1"
        "\n B(x) =  3x^4 +  1x^3 +  2x^1 +  1x^0"
        "\n C(x) =  3x^4 +  5x^3 +  3x^2 +  7x^1 +  1x^0";
    for (std::string_view input : {std::string_view("\n"), kClosedInput}) {
        SCOPED_TRACE(testing::Message() << input.size() << " bytes of input");
        EXPECT_TRUE(ran_as(run_program(PROGRAM(poly_add_array), input), array_trace));
        EXPECT_TRUE(ran_as(run_program(PROGRAM(poly_add_list), input), list_trace));
    }
}

}  // namespace

// The five array programs, run as processes: the sales traces with their addresses, and the
// two polynomial traces byte for byte.
#include <cstdint>
#include <string>
#include <vector>

#include "testing/program_test.h"

namespace {

using jaryo::test::expect_address_traces;
using jaryo::test::ProgramTrace;
using jaryo::test::whole_stack_address;

// Runs a sales program and checks its text around the addresses, and that the addresses are
// whole pointer values one int (4 bytes) apart: the elements lie side by side.
void expect_sales_trace(const char* program, const std::string& expected_text) {
    expect_address_traces(program, expected_text, [](const std::vector<std::uintmax_t>& addresses) {
        for (std::size_t i = 1; i < addresses.size(); i++) {
            EXPECT_EQ(addresses[i] - addresses[i - 1], 4u) << "element " << i;
        }
        EXPECT_TRUE(whole_stack_address(addresses[0]));
    });
}

TEST(SalesPrograms, PrintEachElementWithItsAddress) {
    expect_sales_trace("sales_1d",
                       "\n address : @ sale[0]= 157"
                       "\n address : @ sale[1]= 209"
                       "\n address : @ sale[2]= 251"
                       "\n address : @ sale[3]= 312");
}

TEST(SalesPrograms, WalkTwoDimensionsWithOnePointer) {
    expect_sales_trace("sales_2d",
                       "\n address : @ sale 0 = 63"
                       "\n address : @ sale 1 = 84"
                       "\n address : @ sale 2 = 140"
                       "\n address : @ sale 3 = 130"
                       "\n address : @ sale 4 = 157"
                       "\n address : @ sale 5 = 209"
                       "\n address : @ sale 6 = 251"
                       "\n address : @ sale 7 = 312");
}

TEST(SalesPrograms, WalkThreeDimensionsWithOnePointer) {
    expect_sales_trace("sales_3d",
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
                       "\n address : @ sale 15 = 310");
}

const std::string kPolyAddArrayTrace =
    "\n A(x) =  4x^3 +  3x^2 +  5x^1 +  0x^0\n"
    "\n B(x) =  3x^4 +  1x^3 +  0x^2 +  2x^1 +  1x^0\n"
    "\n C(x) =  3x^4 +  5x^3 +  3x^2 +  7x^1 +  1x^0\n";

const std::string kPolyAddListTrace =
    "\n A(x) =  4x^3 +  3x^2 +  5x^1"
    "\n B(x) =  3x^4 +  1x^3 +  2x^1 +  1x^0"
    "\n C(x) =  3x^4 +  5x^3 +  3x^2 +  7x^1 +  1x^0";

// The polynomial programs with the one key they wait for.
const ProgramTrace kTraces[] = {
    {"poly_add_array", "\n", kPolyAddArrayTrace},
    {"poly_add_list", "\n", kPolyAddListTrace},
};

JARYO_TRACE_TESTS(PolynomialPrograms, kTraces);

}  // namespace

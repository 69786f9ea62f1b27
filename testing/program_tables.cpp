// Test support for jaryo: the registered programs and the runs that every folder's tests make
// of them (see program_test.h). Built on run_program alone, so the same on every platform.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "testing/program_test.h"

namespace jaryo::test {

const char* program_path(std::string_view name) {
    for (const RegisteredProgram& program : kRegisteredPrograms) {
        if (name == program.name) return program.path;
    }
    ADD_FAILURE() << "no program is registered as " << name << " (see " << JARYO_PROGRAM_REGISTRY << ")";
    return "/no such program";
}

void expect_traces(std::span<const ProgramTrace> table) {
    for (const ProgramTrace& row : table) {
        SCOPED_TRACE(row.program);
        EXPECT_TRUE(ran_as(run_program(program_path(row.program), row.input), row.expected, row.status));
    }
}

void expect_traces_whatever_ends_the_waits(std::span<const ProgramTrace> table,
                                           std::span<const std::string_view> inputs) {
    for (const ProgramTrace& row : table) {
        for (std::string_view input : inputs) {
            SCOPED_TRACE(testing::Message() << row.program << " with " << input.size() << " bytes of input");
            EXPECT_TRUE(ran_as(run_program(program_path(row.program), input), row.expected, row.status));
        }
    }
}

namespace {

// Whether `run` ended by itself with status 0 and printed `pattern` around its addresses, one
// for each "@"; the addresses go to `addresses`.
::testing::AssertionResult ran_with_addresses(const Outcome& run, std::string_view pattern,
                                              std::vector<std::uintmax_t>* addresses) {
    ::testing::AssertionResult ended = ended_by_itself(run);
    if (!ended) return ended;
    AddressTrace trace = split_addresses(pattern, run.out);
    ::testing::AssertionResult text = same_bytes(pattern, trace.text);
    if (!text) return text;
    const auto expected_count = static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), '@'));
    if (trace.addresses.size() != expected_count) {
        return ::testing::AssertionFailure()
               << trace.addresses.size() << " addresses printed, " << expected_count << " expected";
    }
    *addresses = std::move(trace.addresses);
    return ::testing::AssertionSuccess();
}

}  // namespace

void expect_address_traces(const char* program, std::string_view pattern,
                           const std::function<void(const std::vector<std::uintmax_t>&)>& check) {
    std::vector<std::string_view> inputs = {"\n"};
    inputs.insert(inputs.end(), std::begin(kOtherWaitAnswers), std::end(kOtherWaitAnswers));
    for (std::string_view input : inputs) {
        SCOPED_TRACE(testing::Message() << program << " with " << input.size() << " bytes of input");
        std::vector<std::uintmax_t> addresses;
        const ::testing::AssertionResult ran =
            ran_with_addresses(run_program(program_path(program), input), pattern, &addresses);
        EXPECT_TRUE(ran);
        if (ran) check(addresses);
    }
}

}  // namespace jaryo::test

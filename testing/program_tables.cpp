// Test support for jaryo: the registered programs and the runs that every folder's tests make
// of them (see program_test.h). Built on run_program alone, so the same on every platform.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>

#include "testing/program_test.h"
#include "testing/program_test_platform.h"

namespace jaryo::test {

const char* program_path(std::string_view name) {
    for (const RegisteredProgram& program : kRegisteredPrograms) {
        if (name == program.name) return program.path;
    }
    ADD_FAILURE() << "no program is registered as " << name << " (see " << JARYO_PROGRAM_REGISTRY << ")";
    // ADD_FAILURE records the failure but does not leave the function, so the caller still needs a
    // path to carry on with.
    return "/no such program";
}

void PrintTo(const RegisteredProgram& program, std::ostream* out) {
    *out << program.name;
}

std::vector<std::string> keyboard_programs() {
    std::vector<std::string> names;
    for (const RegisteredProgram& program : kRegisteredPrograms) {
        if (program.keyboard) names.emplace_back(program.name);
    }
    return names;
}

std::string sample_session(const RegisteredProgram& program) {
    // A program without a session has an empty string here, not a null pointer: the first
    // character is read without a null check.
    if (*program.session == '\0') return "";
    std::string utf8;
    std::FILE* file = std::fopen(program.session, "rb");
    if (file == nullptr) {
        ADD_FAILURE() << "cannot open the sample session " << program.session;
        return "";
    }
    // The int `c` keeps EOF apart from the byte 0xFF, which a plain char could confuse with it and
    // so end the reading early.
    for (int c = std::getc(file); c != EOF; c = std::getc(file)) utf8 += static_cast<char>(c);
    std::fclose(file);
    std::string cp949;
    if (!cp949_of_utf8(utf8, cp949))
        ADD_FAILURE() << program.session << " is not UTF-8 text that CP949 can hold";
    return cp949;
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique
// within a group, so a table can list a program only once.
std::string trace_name(const ::testing::TestParamInfo<ProgramTrace>& row) {
    return row.param.program;
}

void PrintTo(const ProgramTrace& row, std::ostream* out) {
    *out << row.program;
}

TEST_P(ProgramTraces, PrintsItsTrace) {
    const ProgramTrace& row = GetParam();
    EXPECT_TRUE(ran_as(run_program(program_path(row.program), row.input), row.expected, row.status));
}

TEST_P(ProgramTraces, PrintsItWhateverEndsItsWaits) {
    const ProgramTrace& row = GetParam();
    // EXPECT_TRUE lets the loop go on after a mismatch, so one run reports all the inputs that
    // fail.
    for (std::string_view input : kOtherWaitAnswers) {
        SCOPED_TRACE(testing::Message() << input.size() << " bytes of input");
        EXPECT_TRUE(ran_as(run_program(program_path(row.program), input), row.expected, row.status));
    }
}

// Test executables that link this support without a table of traces.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ProgramTraces);

namespace {

// Whether `run` ended by itself with status 0 and printed `pattern` around its addresses, one
// for each "@"; the addresses go to `addresses`.
::testing::AssertionResult ran_with_addresses(const Outcome& run, std::string_view pattern,
                                              std::vector<std::uintmax_t>* addresses) {
    ::testing::AssertionResult ended = ended_by_itself(run);
    if (!ended) return ended;
    // The text is compared before the addresses are counted, because a difference in the text
    // gives the more useful report.
    AddressTrace trace = split_addresses(pattern, run.out);
    ::testing::AssertionResult text = same_bytes(as_printed(pattern), trace.text);
    if (!text) return text;
    // Equal texts do not prove that addresses were printed. With the pattern "a@" and the output
    // "a@", split_addresses finds no digits, copies the output's own "@" as the rest of the text,
    // and the texts agree with 0 addresses where 1 is expected.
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
    // The single newline comes first, as the ordinary answer to a wait; the other answers must
    // give the same text, though the addresses may differ from run to run.
    std::vector<std::string_view> inputs = {"\n"};
    inputs.insert(inputs.end(), std::begin(kOtherWaitAnswers), std::end(kOtherWaitAnswers));
    for (std::string_view input : inputs) {
        SCOPED_TRACE(testing::Message() << program << " with " << input.size() << " bytes of input");
        std::vector<std::uintmax_t> addresses;
        const ::testing::AssertionResult ran =
            ran_with_addresses(run_program(program_path(program), input), pattern, &addresses);
        EXPECT_TRUE(ran);
        // `check` may index the addresses by their place in the pattern, since it is called only
        // when there is one for each "@". After a failed run the vector is still empty.
        if (ran) check(addresses);
    }
}

}  // namespace jaryo::test

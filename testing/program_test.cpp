// Test support for jaryo (see program_test.h): the comparisons and the reading of traces. The
// processes are the platform's: program_test_posix.cpp, program_test_windows.cpp.
#include "testing/program_test.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "testing/program_test_platform.h"

namespace jaryo::test {
namespace {

// A CP949 text as UTF-8, bytes that are not CP949 as \xNN, and blanks, tabs and line breaks
// as visible marks, one output line per line of the text.
std::string readable(std::string_view cp949) {
    // Decoding comes before marking because a CP949 character can take two bytes. In UTF-8 the
    // bytes of a blank, tab or line break never occur inside a longer character, so the loop can
    // go byte by byte and leave Korean text whole.
    const std::string utf8 = utf8_of_cp949(cp949);
    std::string shown = "    |";
    for (char c : utf8) {
        switch (c) {
            case ' ':
                shown += "·";
                break;
            case '\t':
                shown += "→";
                break;
            case '\r':
                shown += "␍";
                break;
            case '\n':
                // The mark goes before the real line break, and the next line opens with its own
                // margin. A text ending in "\n" therefore shows a last line with nothing after the
                // bar.
                shown += "↵\n    |";
                break;
            default:
                shown += c;
        }
    }
    return shown + "\n";
}

}  // namespace

const char* program_wrapper() {
    const char* wrapper = std::getenv("JARYO_PROGRAM_WRAPPER");
    // A variable set to an empty string counts as unset, so callers need to test only for null.
    return (wrapper != nullptr && *wrapper != '\0') ? wrapper : nullptr;
}

int time_limit_ms(int ms) {
    long factor = 1;
    if (const char* set = std::getenv("JARYO_TIME_FACTOR")) {
        char* end = nullptr;
        long value = std::strtol(set, &end, 10);
        // The whole string must be a number from 1 to 1000. For "2x" `end` stops at the "x", so
        // the value is ignored and the factor stays 1.
        if (end != set && *end == '\0' && value > 0 && value <= 1000) factor = value;
    }
    if (program_wrapper() != nullptr) factor *= 30;
#ifdef _WIN32
    factor *= 5;
#endif
    long limit = static_cast<long>(ms) * factor;
    return limit > 2'000'000'000L ? 2'000'000'000 : static_cast<int>(limit);
}

std::string as_printed(std::string_view text) {
#if defined(_WIN32)
    std::string printed;
    for (char c : text) {
        if (c == '\n') printed += '\r';
        printed += c;
    }
    return printed;
#else
    return std::string(text);
#endif
}

::testing::AssertionResult same_bytes(std::string_view expected, std::string_view actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    // When one text is the beginning of the other, `at` stops at the shorter one's length: "abc"
    // against "abcd" gives byte 3, expected "end", got 64.
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    // Both texts agree before `at`, so counting in `expected` serves for either. Columns count
    // bytes, so a two-byte Korean character moves the column by two.
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at; ++i) {
        if (expected[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    auto byte_at = [](std::string_view text, std::size_t i) {
        char hex[16];
        // Without the cast to unsigned char, a byte such as BF would be negative where char is
        // signed and print as FFFFFFBF.
        if (i < text.size())
            std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(text[i]));
        else
            std::snprintf(hex, sizeof hex, "end");
        return std::string(hex);
    };
    return ::testing::AssertionFailure()
           << "the texts differ first at byte " << at << " (line " << line << ", byte " << column
           << " of the line): expected " << byte_at(expected, at) << ", got " << byte_at(actual, at)
           << "\n  expected (" << expected.size() << " bytes):\n"
           << readable(expected) << "  actual (" << actual.size() << " bytes):\n"
           << readable(actual);
}

::testing::AssertionResult ended_by_itself(const Outcome& run, int status) {
    // The checks go from cause to consequence. A run killed for its time may also carry a signal,
    // and a run ended by a signal has status -1, so the later checks alone would hide the real
    // reason. Standard error comes before the status so that its text is shown, not just a number.
    if (run.timed_out) return ::testing::AssertionFailure() << "the program did not end in time";
    if (run.signal != 0)
        return ::testing::AssertionFailure() << "the program was ended by signal " << run.signal;
    if (!run.err.empty())
        return ::testing::AssertionFailure() << "the program wrote to standard error:\n" << run.err;
    if (run.status != status)
        return ::testing::AssertionFailure() << "exit status " << run.status << ", expected " << status;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ran_as(const Outcome& run, std::string_view expected_out, int status) {
    ::testing::AssertionResult ended = ended_by_itself(run, status);
    // A run that ended badly fails even if its output is right; the comparison is added only to
    // show how far it got, and its message is empty when the texts agree.
    if (!ended) return ended << "\n" << same_bytes(as_printed(expected_out), run.out).message();
    return same_bytes(as_printed(expected_out), run.out);
}

AddressTrace split_addresses(std::string_view pattern, std::string_view out) {
    AddressTrace trace;
    std::size_t at = 0;
    // The loop walks the pattern while `at` walks the output. Other characters are copied from the
    // output unchecked, leaving the comparison to the caller. For "p=@\n" and the output "p=140\n"
    // the text becomes "p=@\n" and the addresses {140}. Using as_printed keeps the two in step on
    // Windows, where each line end has two bytes.
    for (char expected : as_printed(pattern)) {
        if (expected != '@') {
            if (at < out.size()) trace.text += out[at++];
            continue;
        }
        // The address takes all the digits that follow, so a pattern cannot put a digit directly
        // after an "@": it would be swallowed as part of the number.
        std::size_t end = at;
        while (end < out.size() && std::isdigit(static_cast<unsigned char>(out[end]))) end++;
        if (end == at) continue;  // no number here: the texts will differ
        trace.text += '@';
        // strtoumax needs a terminated string, which a string_view does not promise, hence the
        // copy.
        trace.addresses.push_back(std::strtoumax(std::string(out.substr(at, end - at)).c_str(), nullptr, 10));
        at = end;
    }
    // Output beyond the end of the pattern is kept, so that extra printing makes the texts differ.
    trace.text += out.substr(at);
    return trace;
}

bool programs_are_wasm32() {
    const char* target = std::getenv("JARYO_PROGRAM_TARGET");
    return target != nullptr && std::string_view(target) == "wasm32";
}

std::size_t program_pointer_size() {
    // Programs that are not wasm32 are taken to have the pointer size of this test executable.
    return programs_are_wasm32() ? 4 : sizeof(void*);
}

::testing::AssertionResult whole_stack_address(std::uintmax_t address) {
    if (address == 0) return ::testing::AssertionFailure() << "the address is 0";
#if defined(__linux__) && UINTPTR_MAX > UINT32_MAX
    // wasm32 is exempt because all its addresses fit in 32 bits, even when the tests themselves
    // run as a 64-bit process.
    if (address <= UINT32_MAX && !programs_are_wasm32())
        return ::testing::AssertionFailure() << "the address " << address << " fits in 32 bits: cut short?";
#endif
    return ::testing::AssertionSuccess();
}

std::string newlines(int count) {
    return std::string(static_cast<std::size_t>(count), '\n');
}

}  // namespace jaryo::test

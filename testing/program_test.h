// Test support for jaryo: run a program with given input, capture what a module function
// prints, and compare the bytes of a trace with a readable report when they differ.
//
// Expected texts are written in the test sources as ordinary (UTF-8) literals; the build
// turns them into CP949 bytes, the same bytes the programs print. They end their lines with
// "\n"; on Windows a program prints each of those as "\r\n" (standard output in text mode),
// and the comparisons of program output expect exactly that (as_printed).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "program_registry.h"

// PROGRAM(list_edit) is the path of the built program list_edit, from the program registry
// (program_registry.h, which also holds kRegisteredPrograms: every program in course order).
#define PROGRAM(name) JARYO_PATH_##name

namespace jaryo::test {

// What a finished child process left behind.
struct Outcome {
    std::string out;         // its standard output, byte for byte
    std::string err;         // its standard error
    int status = -1;         // its exit status, or -1 when it did not exit normally
    int signal = 0;          // the signal that ended it (Windows: the exception code), or 0
    bool timed_out = false;  // true when it was killed for running past the time limit
};

// Input that closes at once: the program sees end of input at its first read.
inline constexpr std::string_view kClosedInput{};

// A time limit that guards a test against a hang: `ms`, which is generous on an idle Linux
// machine, times the one factor every test's limits share. The factor is JARYO_TIME_FACTOR from
// the environment (a whole number, 1 when unset: set it higher on a slow or crowded machine),
// thirty times that with JARYO_PROGRAM_WRAPPER set (valgrind, Node's WASI) and five times that
// on Windows (which starts a process in tens of milliseconds where Linux needs one, and whose
// virus scanner may hold a program it has not seen yet). No verdict may depend on how far below
// its limit a run ends.
int time_limit_ms(int ms);

// Runs the program at `path` with `input` as its whole standard input (closed after the last
// byte) and no arguments. A run past time_limit_ms(timeout_ms) is killed and reported as timed
// out. With JARYO_PROGRAM_WRAPPER set (say to "valgrind -q --error-exitcode=99"), the program
// runs through that command. On Windows the program is started as Windows starts it
// (CreateProcess, pipes), and each "\n" of `input` arrives as "\r\n", the line end a Windows
// user types, which the program reads back as "\n".
Outcome run_program(const char* path, std::string_view input = kClosedInput, int timeout_ms = 30000);

// run_program with the program's stack limited to kSmallStack, for the tests of walks that
// must not recurse once per level of a deep structure: ten thousand levels of any recursion
// (a return address of 8 bytes each, at the least) cannot fit in it. Through a program wrapper
// the stack is the wrapper's affair, and a Windows program keeps the stack it is linked with.
inline constexpr long kSmallStack = 64 * 1024;
Outcome run_program_on_a_small_stack(const char* path, std::string_view input, int timeout_ms);

// Calls `fn` in this process with `input` as standard input and returns what it printed to
// standard output, byte for byte as `fn` handed it to the C library (on Windows too: no "\r").
std::string capture_output(const std::function<void()>& fn, std::string_view input = kClosedInput);

// Calls `fn` in a child process (for functions that end the process) with `input` as standard
// input; it prints as a program does (on Windows each "\n" as "\r\n": compare with ran_as). A
// function that returns instead of ending the process leaves status kReturned. Windows has no
// fork: there the child is this test program started again, running only the current test,
// whose calls of run_in_child before this one return at once; this call runs `fn`. So `fn` and
// the code before it must do the same in every run.
inline constexpr int kReturned = 200;
Outcome run_in_child(const std::function<void()>& fn, std::string_view input = kClosedInput);

// The bytes a program prints for the hand-written `text`: `text` itself, on Windows with each
// "\n" as "\r\n".
std::string as_printed(std::string_view text);

// Succeeds when the two byte strings are equal; otherwise the message shows both decoded from
// CP949 to UTF-8 with blanks, tabs and line breaks made visible, and the first differing byte.
::testing::AssertionResult same_bytes(std::string_view expected, std::string_view actual);

// Succeeds when the run ended by itself (in time, and not by a signal) with `status` and wrote
// nothing to standard error (so no sanitizer report either).
::testing::AssertionResult ended_by_itself(const Outcome& run, int status = 0);

// Succeeds when the run ended by itself with `status` and printed exactly `expected_out`
// (as_printed).
::testing::AssertionResult ran_as(const Outcome& run, std::string_view expected_out, int status = 0);

// The path of the registered program `name` (kRegisteredPrograms); an unknown name fails the
// current test and gives a path where no program is.
const char* program_path(std::string_view name);

// Shows a registered program in a failure message by its name.
void PrintTo(const RegisteredProgram& program, std::ostream* out);

// The names of the registered programs that read the keyboard (not only their waits), in
// course order.
std::vector<std::string> keyboard_programs();

// The keys of the registered program's sample session (its NAME_session.txt, UTF-8 text) as
// the program reads them, in CP949; empty for a program that has none. A session that cannot
// be read or has no CP949 form fails the current test.
std::string sample_session(const RegisteredProgram& program);

// One row of a folder's table of traces: a registered program that reads nothing but its
// waits, what it is given and everything it prints, typed from the course's worked trace.
struct ProgramTrace {
    const char* program;   // the program's registered name
    std::string input;     // its whole standard input: one answer per wait
    std::string expected;  // its whole standard output
    int status = 0;        // its exit status
};

// What else may end the waits of a program that reads nothing but them: input closed at
// once, other characters, more lines than there are waits, a Hangul character (월 in CP949,
// written as its bytes: this header is compiled in UTF-8 as well as in CP949).
inline constexpr std::string_view kOtherWaitAnswers[] = {kClosedInput, "abc", "\n\n\n\n\n\n\n\n\n\n",
                                                         "\xBF\xF9\n"};

// The tests of a table of traces, made for each row by JARYO_TRACE_TESTS (below):
//   PrintsItsTrace: the program, given the row's input, ends by itself with the row's status
//     and prints exactly the row's trace;
//   PrintsItWhateverEndsItsWaits: it does the same with each of kOtherWaitAnswers instead.
class ProgramTraces : public ::testing::TestWithParam<ProgramTrace> {};

// The name of a row's tests: its program's name.
std::string trace_name(const ::testing::TestParamInfo<ProgramTrace>& row);

// Shows a row in a failure message by its program's name.
void PrintTo(const ProgramTrace& row, std::ostream* out);

// A folder's table of traces, one row per program:
//
//   const ProgramTrace kTraces[] = {
//       {"list_build", newlines(5), kListBuildTrace},
//       {"list_edit", newlines(5), kListEditTrace},
//   };
//   JARYO_TRACE_TESTS(ListPrograms, kTraces);
//
// makes ListPrograms/ProgramTraces.PrintsItsTrace/list_build and the others.
#define JARYO_TRACE_TESTS(group, table) \
    using ::jaryo::test::ProgramTraces; \
    INSTANTIATE_TEST_SUITE_P(group, ProgramTraces, ::testing::ValuesIn(table), ::jaryo::test::trace_name)

// A trace read along its expected text `pattern`, in which "@" stands for a printed address:
// `text` is the trace with the digits of each address replaced by "@" (compare it with
// as_printed(pattern)), `addresses` the numbers in printed order. Where the trace has no digits under an
// "@", no "@" is written, so the texts differ.
struct AddressTrace {
    std::string text;
    std::vector<std::uintmax_t> addresses;
};
AddressTrace split_addresses(std::string_view pattern, std::string_view out);

// Runs the registered program `program`, which reads nothing but its waits, with one newline
// and with each of kOtherWaitAnswers, and reads each output along `pattern` as split_addresses
// does: each run must end by itself with status 0, print the pattern's text around the
// addresses and one address for each "@". `check` then gets the addresses of the run in
// printed order, to check how they relate.
void expect_address_traces(const char* program, std::string_view pattern,
                           const std::function<void(const std::vector<std::uintmax_t>&)>& check);

// Succeeds when `address`, printed for a local variable, is a whole pointer value: not 0, and
// on 64-bit Linux, whose stack lies far above 4 GiB, above UINT32_MAX (an address cut to 32
// bits would show here).
::testing::AssertionResult whole_stack_address(std::uintmax_t address);

// True when the programs under test are the browser build's WebAssembly modules
// (JARYO_PROGRAM_TARGET=wasm32, with JARYO_PROGRAM_DIR naming them): there `long` and pointers
// have 4 bytes.
bool programs_are_wasm32();

// The size of a pointer in the programs under test.
std::size_t program_pointer_size();

// "\n" repeated `count` times: one answer to each of a program's waits.
std::string newlines(int count);

}  // namespace jaryo::test

// Every program with its input closed from the start, and with input that stops in the middle
// of a line: each must end by itself within a second, with its usual status and nothing on
// standard error. Then every program with output it cannot write and input it cannot read:
// each must end with status 1 and one line on standard error that names the error.
#if !defined(_WIN32)
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "testing/program_test.h"

namespace {

using jaryo::test::ended_by_itself;
using jaryo::test::keyboard_programs;
using jaryo::test::kRegisteredPrograms;
using jaryo::test::Outcome;
using jaryo::test::program_path;
using jaryo::test::RegisteredProgram;
using jaryo::test::run_program;

// How a program meets input that is closed or cut short. Most programs, those that read
// nothing but their waits and bst_menu, go on to their end with status 0 as at the end of
// input, printing their whole trace.
struct Case {
    const char* name;
    int closed_status = 0;  // the status with input closed at once
    // What the program prints before a failed read ends it: nullptr where that is all it
    // prints with its input closed, since it goes on to its end as at the end of input.
    const char* before_failed_read = nullptr;
};

// The programs that meet it otherwise, all of them programs that read the keyboard. Only
// factorial_trace has no number to work on when its input is closed. These four stop at the
// first read that fails.
const Case kOtherwise[] = {
    {"string_length", 0, "\n문자열을 입력하세요 : "},
    {"student_input", 0, "\n 학생 1의 이름 : "},
    {"factorial_trace", 1, "\n 정수를 입력하세요 : "},
    {"word_dictionary", 0,
     "\n*---------------------------*\n\t1 : 출력\n\t2 : 입력\n\t3 : 삭제\n\t4 : 검색\n\t5 : 종료"
     "\n*---------------------------*\n  "},
};

// Every registered program, in course order, as it meets closed input.
std::vector<Case> every_program() {
    std::vector<Case> cases;
    for (const RegisteredProgram& program : kRegisteredPrograms) {
        Case c{program.name};
        for (const Case& otherwise : kOtherwise) {
            if (std::string_view(otherwise.name) == program.name) c = otherwise;
        }
        cases.push_back(c);
    }
    return cases;
}

const std::vector<Case> kPrograms = every_program();

// A row of kOtherwise names a registered program that reads the keyboard.
TEST(EveryProgram, MetOtherwiseReadsTheKeyboard) {
    const std::vector<std::string> keyboard = keyboard_programs();
    for (const Case& otherwise : kOtherwise) {
        EXPECT_NE(std::find(keyboard.begin(), keyboard.end(), otherwise.name), keyboard.end())
            << otherwise.name;
    }
}

TEST(EveryProgram, EndsWithItsInputClosed) {
    for (const Case& program : kPrograms) {
        EXPECT_TRUE(ended_by_itself(run_program(program_path(program.name), {}), program.closed_status))
            << program.name;
    }
}

// "1", "2" and "3 ab" are answers, menu choices, a number, a word: every program reads them
// its own way, and then its input ends in the middle of a line.
TEST(EveryProgram, EndsWhenItsInputStopsInTheMiddleOfALine) {
    for (const Case& program : kPrograms) {
        EXPECT_TRUE(ended_by_itself(run_program(program_path(program.name), "1\n2\n3 ab"), 0))
            << program.name;
    }
}

// --- Output that cannot be written, input that cannot be read ------------------------------

#if defined(_WIN32)
TEST(EveryProgram, FailsWhenItsOutputIsLostOrItsInputCannotBeRead) {
    GTEST_SKIP() << "the lost output and the unreadable input are made of POSIX devices (/dev/full) "
                    "and descriptors, which Windows does not have";
}
#else

// Where a run's standard input and output lead: a path to open, kClosed for no descriptor at
// all, kCaptured (output only) for a file that the test reads back, or kEndlessKeys (input
// only) for the key 1 and Enter typed again and again as long as the program reads.
const char* const kClosed = nullptr;
const char* const kCaptured = "";
const char* const kEndlessKeys = "1\n";

struct Streams {
    const char* what;
    const char* input;
    const char* output;
    const char* error_line;  // what the program must write to standard error
};

const Streams kFailedStreams[] = {
    {"output into a full device", "/dev/null", "/dev/full",
     "표준 출력에 쓰지 못했습니다: No space left on device\n"},
    {"output into a full device while keys keep coming", kEndlessKeys, "/dev/full",
     "표준 출력에 쓰지 못했습니다: No space left on device\n"},
    {"output closed", "/dev/null", kClosed, "표준 출력에 쓰지 못했습니다: Bad file descriptor\n"},
    {"input a folder", "/", kCaptured, "표준 입력을 읽지 못했습니다: Is a directory\n"},
    {"input closed", kClosed, kCaptured, "표준 입력을 읽지 못했습니다: Bad file descriptor\n"},
};

// The run that failed reads are compared with: input that ends at once, run the same way.
const Streams kInputEnded = {"input ended", "/dev/null", kCaptured, ""};

// Puts the read end of a pipe at standard input of this child process, with a process of its
// own writing `keys` into it again and again until the pipe has no reader left.
void type_endlessly(const char* keys) {
    int ends[2];
    if (pipe(ends) != 0) _exit(127);
    if (fork() == 0) {
        close(ends[0]);
        signal(SIGPIPE, SIG_DFL);
        const std::size_t length = std::strlen(keys);
        while (write(ends[1], keys, length) > 0) {
        }
        _exit(0);
    }
    close(ends[1]);
    if (ends[0] != STDIN_FILENO) {  // standard input was closed: the pipe may have taken its place
        dup2(ends[0], STDIN_FILENO);
        close(ends[0]);
    }
}

// Puts `path` (or nothing, for kClosed) at descriptor `fd` of this child process.
void open_at(int fd, const char* path, int flags) {
    close(fd);
    if (path == kClosed) return;
    if (path == kEndlessKeys) return type_endlessly(path);
    const int opened = open(path, flags);
    if (opened >= 0 && opened != fd) {
        dup2(opened, fd);
        close(opened);
    }
}

std::string contents_of(std::FILE* file) {
    std::string text;
    std::rewind(file);
    for (int c = std::getc(file); c != EOF; c = std::getc(file)) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

// Runs the program `name` with the streams as `streams` says, directly, never through a
// program wrapper; a run past ten seconds is ended by an alarm and shows as ended by a signal.
Outcome run_with(const char* name, const Streams& streams) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (out == nullptr || err == nullptr) std::abort();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fileno(err), STDERR_FILENO);
        if (streams.output == kCaptured) {
            dup2(fileno(out), STDOUT_FILENO);
        } else {
            open_at(STDOUT_FILENO, streams.output, O_WRONLY);
        }
        open_at(STDIN_FILENO, streams.input, O_RDONLY);
        setenv("ASAN_OPTIONS", "detect_leaks=0:exitcode=86", 0);
        setenv("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1:exitcode=86", 0);
        alarm(10);
        const char* path = program_path(name);
        execl(path, path, static_cast<char*>(nullptr));
        _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    Outcome run;
    if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
    if (WIFSIGNALED(wstatus)) run.signal = WTERMSIG(wstatus);
    run.out = contents_of(out);
    run.err = contents_of(err);
    return run;
}

// The text with each number of nine digits or more, an address that differs from run to run,
// written as "@".
std::string without_addresses(const std::string& text) {
    std::string shown;
    std::size_t digits = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++digits;
            continue;
        }
        shown += digits >= 9 ? "@" : text.substr(i - digits, digits);
        digits = 0;
        if (i < text.size()) shown += text[i];
    }
    return shown;
}

// Lost output and failed reads end every program with status 1 and one line that names the
// error; what it printed before a failed read is what it prints up to there with its input
// closed (all of it, for the programs that go on to their end).
TEST(EveryProgram, FailsWhenItsOutputIsLostOrItsInputCannotBeRead) {
    for (const Streams& streams : kFailedStreams) {
        for (const Case& program : kPrograms) {
            SCOPED_TRACE(testing::Message() << program.name << ", " << streams.what);
            const Outcome run = run_with(program.name, streams);
            EXPECT_EQ(run.signal, 0);
            EXPECT_EQ(run.status, 1);
            EXPECT_TRUE(jaryo::test::same_bytes(streams.error_line, run.err));
            if (streams.output != kCaptured) continue;
            if (program.before_failed_read != nullptr) {
                EXPECT_TRUE(jaryo::test::same_bytes(program.before_failed_read, run.out));
            } else {
                const std::string closed = run_with(program.name, kInputEnded).out;
                EXPECT_TRUE(jaryo::test::same_bytes(without_addresses(closed), without_addresses(run.out)));
            }
        }
    }
}

#endif

}  // namespace

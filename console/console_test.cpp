// The console bridge and ./run: the converter on its own, then whole runs on a real
// pseudo-terminal standing for the user's terminal. This file is UTF-8 through and through:
// it plays the user, who reads and types UTF-8.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/converter.h"

namespace {

// --- The converter ----------------------------------------------------------------------

std::string whole(const char* from, const char* to, const std::vector<std::string>& pieces) {
    Converter converter;
    EXPECT_TRUE(open_converter(converter, from, to));
    std::string out;
    for (const std::string& piece : pieces) out += convert(converter, piece.data(), piece.size());
    out += finish(converter);
    close_converter(converter);
    return out;
}

const std::string kUtf8 = "월 Hello 한글!\n";
const std::string kCp949 = "\xBF\xF9 Hello \xC7\xD1\xB1\xDB!\n";

TEST(Converter, GivesTheSameTextWhereverTheStreamIsSplit) {
    for (std::size_t cut = 0; cut <= kCp949.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(whole("CP949", "UTF-8", {kCp949.substr(0, cut), kCp949.substr(cut)}), kUtf8);
    }
    for (std::size_t cut = 0; cut <= kUtf8.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(whole("UTF-8", "CP949", {kUtf8.substr(0, cut), kUtf8.substr(cut)}), kCp949);
    }
    std::vector<std::string> bytes;
    for (char c : kCp949) bytes.emplace_back(1, c);
    EXPECT_EQ(whole("CP949", "UTF-8", bytes), kUtf8);
}

TEST(Converter, PassesInvalidAndUnfinishedBytesThroughOnce) {
    EXPECT_EQ(whole("CP949", "UTF-8",
                    {"a\xFF"
                     "b"}),
              "a\xFF"
              "b");
    EXPECT_EQ(whole("CP949", "UTF-8", {"a\xBF"}), "a\xBF");  // a lead byte at the very end
}

// --- Runs on a pseudo-terminal -------------------------------------------------------------

// The user's side: a terminal whose other end the test holds.
struct Terminal {
    int master = -1;
    int slave = -1;  // kept open to read the terminal's settings before and after
    pid_t child = -1;
    std::string seen;  // everything shown on the terminal so far
};

// Starts `args` (run from the source folder) with the terminal as its standard input, output
// and error, in a UTF-8 locale, with JARYO_BIN and JARYO_CONSOLE pointing at this build.
Terminal start(std::vector<std::string> args) {
    Terminal terminal;
    if (openpty(&terminal.master, &terminal.slave, nullptr, nullptr, nullptr) != 0) std::abort();
    terminal.child = fork();
    if (terminal.child == 0) {
        setsid();
        ioctl(terminal.slave, TIOCSCTTY, 0);
        for (int fd = 0; fd < 3; ++fd) dup2(terminal.slave, fd);
        close(terminal.master);
        setenv("LC_ALL", "C.UTF-8", 1);
        setenv("JARYO_BIN", JARYO_BIN_DIR, 1);
        setenv("JARYO_CONSOLE", JARYO_CONSOLE_PATH, 1);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (chdir(JARYO_SOURCE_DIR) != 0) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return terminal;
}

// Reads what the terminal shows until `text` has appeared, or `ms` milliseconds have passed.
bool shows(Terminal& terminal, const std::string& text, int ms = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (terminal.seen.find(text) == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) return false;
        pollfd fd{terminal.master, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[4096];
        ssize_t n = read(terminal.master, chunk, sizeof chunk);
        if (n <= 0) return terminal.seen.find(text) != std::string::npos;
        terminal.seen.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}

void type(Terminal& terminal, const std::string& keys) {
    ASSERT_EQ(write(terminal.master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

// Waits for the run to end; returns its exit status, or -1 when it had to be killed.
int status_of(Terminal& terminal) {
    for (int tries = 0; tries < 500; ++tries) {
        shows(terminal, "\x01never\x01", 10);  // keeps draining what the terminal shows
        int status = 0;
        if (waitpid(terminal.child, &status, WNOHANG) == terminal.child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    kill(terminal.child, SIGKILL);
    waitpid(terminal.child, nullptr, 0);
    return -1;
}

bool same_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

TEST(Console, ShowsKoreanInUtf8AndWaitsAtEveryPause) {
    Terminal terminal = start({"./run", "list_build"});
    termios before;
    tcgetattr(terminal.slave, &before);
    const char* steps[] = {"(1) 공백 리스트 생성하기! \r\nL = () \r\n",
                           "(2) 리스트에 [수] 노드 삽입하기! \r\nL = (수) \r\n",
                           "(3) 리스트 마지막에 [금] 노드 삽입하기! \r\nL = (수, 금) \r\n",
                           "(4) 리스트 첫 번째에 [월] 노드 삽입하기! \r\nL = (월, 수, 금) \r\n",
                           "(5) 리스트 공간을 해제하여 공백 리스트로 만들기! \r\nL = () \r\n"};
    for (int step = 0; step < 5; ++step) {
        ASSERT_TRUE(shows(terminal, steps[step])) << terminal.seen;
        if (step + 1 < 5) {
            EXPECT_FALSE(shows(terminal, steps[step + 1], 300)) << "did not wait";
        }
        type(terminal, "\r");
    }
    EXPECT_EQ(status_of(terminal), 0);
    termios after;
    tcgetattr(terminal.slave, &after);
    EXPECT_TRUE(same_settings(before, after)) << "the user's terminal was not restored";
}

TEST(Console, CtrlCEndsTheProgramAndTheTerminalIsRestored) {
    Terminal terminal = start({"./run", "list_build"});
    termios before;
    tcgetattr(terminal.slave, &before);
    ASSERT_TRUE(shows(terminal, "L = () \r\n"));
    type(terminal, "\x03");  // reaches the program's own terminal, which interrupts it
    EXPECT_EQ(status_of(terminal), 128 + SIGINT);
    termios after;
    tcgetattr(terminal.slave, &after);
    EXPECT_TRUE(same_settings(before, after)) << "the user's terminal was not restored";
}

TEST(Console, TypedHangulReachesTheProgramAsCp949) {
    Terminal terminal = start({"./run", "string_length"});
    ASSERT_TRUE(shows(terminal, "문자열을 입력하세요 : ")) << "the prompt must show before the program reads";
    type(terminal, "안녕\r");
    EXPECT_TRUE(shows(terminal, " \"안녕\" \r\n입니다.\r\n\r\n입력된 문자열의 길이 = 4 \r\n"))
        << terminal.seen;
    type(terminal, "\r");
    EXPECT_EQ(status_of(terminal), 0);
}

TEST(Console, BackspaceTakesBackAWholeSyllable) {
    Terminal terminal = start({"./run", "string_length"});
    ASSERT_TRUE(shows(terminal, "문자열을 입력하세요 : "));
    type(terminal, "안녕\x7f하\r");
    EXPECT_TRUE(shows(terminal, " \"안하\" \r\n입니다.\r\n\r\n입력된 문자열의 길이 = 4 \r\n"))
        << terminal.seen;
    type(terminal, "\r");
    EXPECT_EQ(status_of(terminal), 0);
}

TEST(Console, EndOfInputAtTheMenuEndsTheProgramWithStatusZero) {
    Terminal terminal = start({"./run", "bst_menu"});
    ASSERT_TRUE(shows(terminal, "메뉴입력 >> ")) << terminal.seen;
    type(terminal, "\x04");
    EXPECT_EQ(status_of(terminal), 0);
}

TEST(Console, EndsWithTheProgramsStatus) {
    Terminal terminal = start({JARYO_CONSOLE_PATH, "/bin/sh", "-c", "exit 3"});
    EXPECT_EQ(status_of(terminal), 3);
    Terminal failing = start({"./run", "factorial_trace"});
    ASSERT_TRUE(shows(failing, "입력하세요"));
    type(failing, "abc\r");
    EXPECT_EQ(status_of(failing), 1);
}

// --- ./run without a terminal ----------------------------------------------------------------

struct Captured {
    std::string out;
    int status;
};

Captured run_script(const std::string& arguments) {
    std::string command = "cd '" JARYO_SOURCE_DIR "' && JARYO_BIN='" JARYO_BIN_DIR
                          "' JARYO_CONSOLE='" JARYO_CONSOLE_PATH "' ./run " +
                          arguments + " 2>&1 < /dev/null";
    Captured captured{"", -1};
    FILE* pipe = popen(command.c_str(), "r");
    char chunk[4096];
    std::size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) captured.out.append(chunk, n);
    int status = pclose(pipe);
    captured.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return captured;
}

TEST(RunScript, ListsEveryProgramAndRefusesUnknownNames) {
    Captured list = run_script("");
    EXPECT_EQ(list.status, 0);
    for (const char* name : {"type_sizes", "list_build", "bst_menu", "floyd_paths", "word_dictionary"})
        EXPECT_NE(list.out.find(std::string("  ") + name + " "), std::string::npos) << name;
    EXPECT_NE(list.out.find("searching/"), std::string::npos);

    Captured unknown = run_script("list_bild");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.out.find("There is no program called 'list_bild'."), std::string::npos);
    EXPECT_NE(unknown.out.find("Did you mean: list_build"), std::string::npos) << unknown.out;
}

TEST(RunScript, Utf8IntoAPipe) {
    Captured trace = run_script("--utf8 list_edit");
    EXPECT_EQ(trace.status, 0);
    EXPECT_EQ(trace.out,
              "(1) 리스트에 [월],[수],[일] 노드 삽입하기! \nL = (월, 수, 일) \n"
              "(2) 리스트에서 [수] 노드 탐색하기! \n[수]를 찾았습니다.\n"
              "(3) 리스트의 [수] 뒤에 [금] 노드 삽입하기! \nL = (월, 수, 금, 일) \n"
              "(4) 리스트에서 [일] 노드 삭제하기! \nL = (월, 수, 금) \n"
              "(5) 리스트 순서를 역순으로 바꾸기! \nL = (금, 수, 월) \n");
}

TEST(RunScript, TourRunsEveryProgramThatReadsNothingButItsWaits) {
    Captured tour = run_script("--tour");
    EXPECT_EQ(tour.status, 0) << tour.out;
    EXPECT_NE(tour.out.find("========== list_build (lists/)"), std::string::npos);
    EXPECT_NE(tour.out.find("(5) 리스트 순서를 역순으로 바꾸기! \nL = (금, 수, 월) \n"), std::string::npos);
    EXPECT_NE(tour.out.find("========== binary_search (searching/)"), std::string::npos);
    EXPECT_EQ(tour.out.find("========== bst_menu"), std::string::npos);
    EXPECT_EQ(tour.out.find("========== string_length"), std::string::npos);
    // All of it is UTF-8: nothing is left in CP949.
    iconv_t check = iconv_open("UTF-16LE", "UTF-8");
    char* in = tour.out.data();
    std::size_t in_left = tour.out.size();
    while (in_left > 0) {
        char chunk[4096];
        char* out = chunk;
        std::size_t out_left = sizeof chunk;
        if (iconv(check, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ADD_FAILURE() << "not UTF-8 at byte " << (in - tour.out.data());
            break;
        }
    }
    iconv_close(check);
}

}  // namespace

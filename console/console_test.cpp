// The console bridge and ./run: the converter on its own, then whole runs on a real
// pseudo-terminal standing for the user's terminal. This file is UTF-8 through and through:
// it plays the user, who reads and types UTF-8.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/converter.h"
#include "testing/program_test.h"
#include "testing/shell.h"
#include "testing/temp_folder.h"

namespace {

// --- The converter ----------------------------------------------------------------------

// As the bridge converts: its output to UTF-8, and input from a pipe or from a terminal.
const Replacements kToUtf8 = {"\xEF\xBF\xBD", "?", "\xEF\xBF\xBD"};
const Replacements kFromPipe = {"?", "?", ""};
const Replacements kFromTerminal = {"", "", ""};

struct Converted {
    std::string text;
    long replaced;
};

Converted whole(const char* from, const char* to, const std::vector<std::string>& pieces,
                Replacements replacements = kToUtf8) {
    Converter converter;
    EXPECT_TRUE(open_converter(converter, from, to, replacements));
    Converted out{"", 0};
    for (const std::string& piece : pieces) out.text += convert(converter, piece.data(), piece.size());
    out.text += finish(converter);
    out.replaced = converter.replaced_count;
    close_converter(converter);
    return out;
}

const std::string kUtf8 = "월 Hello 한글!\n";
const std::string kCp949 = "\xBF\xF9 Hello \xC7\xD1\xB1\xDB!\n";

TEST(Converter, GivesTheSameTextWhereverTheStreamIsSplit) {
    for (std::size_t cut = 0; cut <= kCp949.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(whole("CP949", "UTF-8", {kCp949.substr(0, cut), kCp949.substr(cut)}).text, kUtf8);
    }
    for (std::size_t cut = 0; cut <= kUtf8.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(whole("UTF-8", "CP949", {kUtf8.substr(0, cut), kUtf8.substr(cut)}, kFromPipe).text, kCp949);
    }
    std::vector<std::string> bytes;
    for (char c : kCp949) bytes.emplace_back(1, c);
    EXPECT_EQ(whole("CP949", "UTF-8", bytes).text, kUtf8);
}

TEST(Converter, ReplacesWhatItCannotConvert) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        Replacements replacements;
        std::string in;
        std::string out;
        long replaced;
    };
    const Case cases[] = {
        {"a byte that is no CP949", "CP949", "UTF-8", kToUtf8,
         "a\xFF"
         "b",
         "a\uFFFDb", 1},
        {"half a syllable before a line break", "CP949", "UTF-8", kToUtf8, "\xC7\n\xC7\xD1", "\uFFFD\n한", 1},
        {"half a syllable at the end", "CP949", "UTF-8", kToUtf8, "a\xBF", "a\uFFFD", 0},
        {"characters CP949 lacks, piped", "UTF-8", "CP949", kFromPipe, "aé😀b", "a??b", 2},
        {"characters CP949 lacks, typed", "UTF-8", "CP949", kFromTerminal, "aé😀b", "ab", 2},
        {"a character cut off at the end", "UTF-8", "CP949", kFromPipe, "ab\xED\x95", "ab", 0},
        // A replacement goes out in the target's encoding.
        {"a byte that is no CP949 and a character cut off, into UTF-32", "CP949", "UTF-32LE", kToUtf8,
         "a\xFF\xBF", "a\0\0\0\xFD\xFF\0\0\xFD\xFF\0\0"s, 1},
        {"bytes that are no UTF-8", "UTF-8", "CP949", kFromPipe,
         "a\xC7\xD1"
         "b",
         "a??b", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Converted converted = whole(c.from, c.to, {c.in}, c.replacements);
        EXPECT_EQ(converted.text, c.out);
        EXPECT_EQ(converted.replaced, c.replaced);
    }
}

// --- The bridge between pipes ----------------------------------------------------------------

struct Piped {
    std::string out;
    std::string err;
    int status;  // its exit status, -1 when it did not exit normally
};

std::string file_text(const std::string& path) {
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return text;
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, n);
    std::fclose(file);
    return text;
}

// Runs the bridge with `arguments` in sh from the source folder with this build's programs,
// `input` as its standard input (a file, so a full pipe cannot stall the test), standard
// output and error captured apart. A bridge that hangs is ended after two minutes (at a time
// factor of 1, see time_limit_ms).
Piped run_bridge(const std::string& arguments, const std::string& input = "") {
    const jaryo::test::TempFolder folder("jaryo-console");
    const std::string in_path = folder / "in";
    const std::string err_path = folder / "err";
    std::ofstream(in_path, std::ios::binary) << input;
    const std::string full = "cd '" JARYO_SOURCE_DIR "' && export JARYO_BIN='" JARYO_BIN_DIR
                             "' JARYO_CONSOLE='" JARYO_CONSOLE_PATH "' LC_ALL=C.UTF-8 && { timeout " +
                             std::to_string(jaryo::test::time_limit_ms(120000) / 1000) +
                             " \"$JARYO_CONSOLE\" " + arguments + "; } < " + in_path + " 2> " + err_path;
    const jaryo::test::ShellRun run = jaryo::test::run_shell(full);
    return {run.out, file_text(err_path), run.status};
}

int exit_code(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A megabyte of UTF-8 lines, with Hangul in each.
std::string megabyte_of_lines(const char* line_end) {
    std::string line = "가나다" + std::string(1024 - 9 - std::strlen(line_end), 'x') + line_end;
    std::string text;
    for (int i = 0; i < 1024; ++i) text += line;
    return text;
}

TEST(ConsolePipes, AnyAmountOfInputGoesThroughWhileTheOutputIsRead) {
    const std::string megabyte = megabyte_of_lines("\n");
    Piped copied = run_bridge("--to UTF-8 /bin/cat", megabyte);
    EXPECT_EQ(copied.status, 0);
    EXPECT_TRUE(copied.out == megabyte) << copied.out.size() << " bytes came back";

    // A menu prints a screen for every line it reads: the bridge must take that output while
    // it is still handing the menu its input.
    std::string choices;
    for (int i = 0; i < 35000; ++i) choices += "1\n";
    Piped menu = run_bridge("--to UTF-8 \"$JARYO_BIN/bst_menu\" > /dev/null", choices);
    EXPECT_EQ(menu.status, 0) << menu.err;
}

TEST(ConsolePipes, PassesOnNoCharacterThatCp949Lacks) {
    Piped copied = run_bridge("--to UTF-8 /bin/cat", "aé😀b\n한 é\nab\xED\x95");
    EXPECT_EQ(copied.status, 0);
    EXPECT_EQ(copied.out, "a??b\n한 ?\nab");
    EXPECT_EQ(copied.err,
              "jaryo_console: the input holds characters that CP949 lacks; the program reads ? for each\n");
}

TEST(ConsolePipes, ShowsBytesThatAreNoCp949AsReplacementCharacters) {
    Piped shown = run_bridge(R"(--to UTF-8 /bin/sh -c "printf '\307\n\307'; printf '\321\n\277'")");
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.out, "\uFFFD\n한\n\uFFFD");
}

TEST(ConsolePipes, ConvertsTheProgramsErrorsApartFromItsOutput) {
    Piped run = run_bridge(R"(--to UTF-8 /bin/sh -c "printf 'out\n'; printf '\307\321\n' >&2")");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "out\n");
    EXPECT_EQ(run.err, "한\n");
}

TEST(ConsolePipes, LostOutputIsAFailure) {
    struct Case {
        const char* output;
        const char* error;
    };
    for (const Case& c :
         {Case{"> /dev/full", "No space left on device"}, Case{">&-", "Bad file descriptor"}}) {
        SCOPED_TRACE(c.output);
        Piped lost = run_bridge(std::string("--to UTF-8 \"$JARYO_BIN/list_edit\" ") + c.output);
        EXPECT_EQ(lost.status, 1);
        EXPECT_EQ(lost.err, std::string("jaryo_console: cannot write the output: ") + c.error + "\n");
    }
}

// The bridge's own lines are in the user's language: Korean under a Korean locale, and written
// in CP949 even where they pass through the program's errors (a program that cannot start).
TEST(ConsoleMessages, AreInTheUsersLanguage) {
    const struct {
        const char* arguments;
        const char* input;
        int status;
        const char* english;
        const char* korean;
    } cases[] = {
        {"", "", 2, "usage: jaryo_console [--to ENCODING] [--record FILE] PROGRAM [ARGUMENT...]\n",
         "사용법: jaryo_console [--to ENCODING] [--record FILE] PROGRAM [ARGUMENT...]\n"},
        {"--to UTF-8 /no/such/program", "", 127,
         "jaryo_console: cannot start /no/such/program: No such file or directory\n",
         "jaryo_console: /no/such/program을(를) 시작하지 못했습니다: No such file or directory\n"},
        {"--to UTF-8 /bin/cat", "\xC3\xA9\n", 0,
         "jaryo_console: the input holds characters that CP949 lacks; the program reads ? for each\n",
         "jaryo_console: 입력에 CP949에 없는 문자가 있어, 프로그램은 그런 문자마다 ?를 읽습니다\n"},
        {"--to UTF-8 bin/list_edit > /dev/full", "", 1,
         "jaryo_console: cannot write the output: No space left on device\n",
         "jaryo_console: 출력을 쓰지 못했습니다: No space left on device\n"},
    };
    const jaryo::test::TempFolder folder("jaryo-console");
    const std::string in = folder / "in", err = folder / "err";
    for (const auto& c : cases) {
        for (const auto& [locale, expected] :
             {std::pair{"LC_ALL=C.UTF-8", c.english},
              std::pair{"LC_ALL= LC_MESSAGES=ko_KR.UTF-8 LANG=C.UTF-8", c.korean}}) {
            SCOPED_TRACE(std::string(locale) + " " + c.arguments);
            std::ofstream(in, std::ios::binary) << c.input;
            const std::string line = std::string("cd '" JARYO_BIN_DIR "/..' && ") + locale +
                                     " timeout 120 '" JARYO_CONSOLE_PATH "' > /dev/null " + c.arguments +
                                     " < " + in + " 2> " + err;
            const int status = std::system(line.c_str());
            EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.status);
            std::ifstream got(err, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(got), {}), expected);
        }
    }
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
    fcntl(terminal.master, F_SETFL, fcntl(terminal.master, F_GETFL) | O_NONBLOCK);
    return terminal;
}

// Reads what the terminal shows until `text` has appeared, or `ms` milliseconds have passed (by
// default a guard against a hang, not a measure).
bool shows(Terminal& terminal, const std::string& text, int ms = jaryo::test::time_limit_ms(30000)) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    std::size_t searched = 0;
    while (terminal.seen.find(text, searched) == std::string::npos) {
        searched = terminal.seen.size() < text.size() ? 0 : terminal.seen.size() - text.size() + 1;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) return false;
        pollfd fd{terminal.master, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
        char chunk[4096];
        ssize_t n = read(terminal.master, chunk, sizeof chunk);
        if (n < 0 && errno == EAGAIN) continue;
        if (n <= 0) return terminal.seen.find(text, searched) != std::string::npos;
        terminal.seen.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}

// Types `keys` as fast as the terminal takes them, reading what it shows meanwhile, as a
// terminal window does with a paste.
void type(Terminal& terminal, const std::string& keys) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(jaryo::test::time_limit_ms(60000));
    std::size_t done = 0;
    while (done < keys.size()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline)
            << "the terminal took only " << done << " bytes";
        pollfd fd{terminal.master, POLLIN | POLLOUT, 0};
        if (poll(&fd, 1, 1000) <= 0) continue;
        char chunk[4096];
        if (fd.revents & POLLIN) {
            ssize_t n = read(terminal.master, chunk, sizeof chunk);
            if (n > 0) terminal.seen.append(chunk, static_cast<std::size_t>(n));
        }
        if (fd.revents & POLLOUT) {
            ssize_t n = write(terminal.master, keys.data() + done, keys.size() - done);
            if (n > 0) done += static_cast<std::size_t>(n);
        }
    }
}

// Waits for the run to end; returns its status as waitpid gives it, or -1 when it had to be
// killed after time_limit_ms(seconds * 1000).
int status_of(Terminal& terminal, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(jaryo::test::time_limit_ms(seconds * 1000));
    while (std::chrono::steady_clock::now() < deadline) {
        shows(terminal, "\x01never\x01", 10);  // keeps draining what the terminal shows
        int status = 0;
        if (waitpid(terminal.child, &status, WNOHANG) == terminal.child) return status;
    }
    kill(terminal.child, SIGKILL);
    waitpid(terminal.child, nullptr, 0);
    return -1;
}

int exit_code_of(Terminal& terminal) {
    return exit_code(status_of(terminal));
}

bool same_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

bool raw(const Terminal& terminal) {
    termios now;
    tcgetattr(terminal.slave, &now);
    return (now.c_lflag & (ICANON | ECHO)) == 0 && (now.c_oflag & OPOST) == 0;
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
            // A bridge that goes on unasked shows the next step within a moment; on a busy
            // machine it may be missed (never a false failure).
            EXPECT_FALSE(shows(terminal, steps[step + 1], 300)) << "did not wait";
        }
        type(terminal, "\r");
    }
    EXPECT_EQ(exit_code_of(terminal), 0);
    termios after;
    tcgetattr(terminal.slave, &after);
    EXPECT_TRUE(same_settings(before, after)) << "the user's terminal was not restored";
}

TEST(Console, CtrlCEndsTheBridgeByTheSignalSoAShellLoopStops) {
    Terminal terminal =
        start({"/bin/sh", "-c", "for i in 1 2; do ./run list_build; done; echo AFTER-THE-LOOP"});
    termios before;
    tcgetattr(terminal.slave, &before);
    ASSERT_TRUE(shows(terminal, "L = () \r\n"));
    type(terminal, "\x03");
    const int status = status_of(terminal);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_EQ(terminal.seen.find("AFTER-THE-LOOP"), std::string::npos);
    EXPECT_EQ(terminal.seen.find("(1) 공백"), terminal.seen.rfind("(1) 공백")) << "the loop went on";
    termios after;
    tcgetattr(terminal.slave, &after);
    EXPECT_TRUE(same_settings(before, after)) << "the user's terminal was not restored";
}

// A shell with job control runs `command`, which the test stops; the shell then shows the
// terminal's output processing (opost: restored, -opost: still raw) and continues the job.
const char* const kStopAndContinue =
    "set -m; %s; echo \"STOPPED $?\"; stty -a | grep -o -- '-*opost'; fg; echo \"ENDED $?\"";

Terminal start_stopping(const std::string& command) {
    char script[512];
    std::snprintf(script, sizeof script, kStopAndContinue, command.c_str());
    return start({"/bin/bash", "--norc", "--noprofile", "-c", script});
}

TEST(Console, CtrlZSuspendsWithTheTerminalRestoredAndFgResumesIt) {
    Terminal terminal = start_stopping("./run list_build");
    ASSERT_TRUE(shows(terminal, "L = () \r\n")) << terminal.seen;
    type(terminal, "\x1a");
    ASSERT_TRUE(shows(terminal, "STOPPED 148\r\nopost\r\n")) << terminal.seen;
    type(terminal, "\r");  // after fg, the program goes on from its pause
    ASSERT_TRUE(shows(terminal, "L = (수) \r\n")) << terminal.seen;
    EXPECT_TRUE(raw(terminal)) << "fg did not give the bridge its raw mode back";
    type(terminal, "\r\r\r\r");
    EXPECT_TRUE(shows(terminal, "ENDED 0")) << terminal.seen;
    EXPECT_EQ(exit_code_of(terminal), 0);
}

TEST(Console, AProgramStoppedFromOutsideStopsTheBridge) {
    Terminal terminal = start_stopping(
        "\"$JARYO_CONSOLE\" /bin/sh -c 'kill -STOP $$; echo RESUMED; read line; echo \"READ $line\"'");
    ASSERT_TRUE(shows(terminal, "STOPPED 148\r\nopost\r\n")) << terminal.seen;
    ASSERT_TRUE(shows(terminal, "RESUMED\r\n")) << terminal.seen;  // the bridge has taken raw mode again
    EXPECT_TRUE(raw(terminal));
    type(terminal, "hello\r");
    EXPECT_TRUE(shows(terminal, "READ hello\r\n")) << terminal.seen;
    EXPECT_EQ(terminal.seen.find("hello"), terminal.seen.rfind("hello", terminal.seen.find("READ hello") - 1))
        << "a key was echoed twice";
    EXPECT_TRUE(shows(terminal, "ENDED 0")) << terminal.seen;
    EXPECT_EQ(exit_code_of(terminal), 0);
}

// A session on the user's terminal: a script run by bash from the source folder, the keys
// typed as the terminal shows what they answer, and what the session shows and ends with.
struct Session {
    std::string what;
    std::string script;  // "$OUT" names a file of its own that the script may write
    std::vector<std::pair<std::string, std::string>> steps;  // once the terminal shows first, second is typed
    std::vector<std::string> shown;                          // texts the terminal shows by the end
    int status;
    std::string written;  // what "$OUT" holds at the end; "" where the session writes no file
};

// Where two long texts part, for a message that does not print them whole.
std::string where_they_differ(const std::string& got, const std::string& expected) {
    std::size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    return std::to_string(got.size()) + " bytes instead of " + std::to_string(expected.size()) +
           ", the first difference at byte " + std::to_string(at) + ": \"" + got.substr(at, 60) + "\"";
}

void run_session(const Session& session) {
    SCOPED_TRACE(session.what);
    const jaryo::test::TempFolder folder("console_test");
    const std::string out = folder / "out";
    Terminal terminal =
        start({"/bin/bash", "--norc", "--noprofile", "-c", "OUT='" + out + "'\n" + session.script});
    for (const auto& [awaited, keys] : session.steps) {
        ASSERT_TRUE(shows(terminal, awaited, jaryo::test::time_limit_ms(120000)))
            << terminal.seen.substr(terminal.seen.size() > 300 ? terminal.seen.size() - 300 : 0);
        type(terminal, keys);
    }
    for (const std::string& text : session.shown) EXPECT_TRUE(shows(terminal, text)) << terminal.seen;
    EXPECT_EQ(exit_code(status_of(terminal, 120)), session.status);
    if (!session.written.empty()) {
        const std::string written = file_text(out);
        EXPECT_TRUE(written == session.written) << where_they_differ(written, session.written);
    }
}

// string_length's answer to a line of `length` bytes that reads `line`.
std::string string_length_answer(const std::string& line, int length) {
    return " \"" + line + "\" \r\n입니다.\r\n\r\n입력된 문자열의 길이 = " + std::to_string(length) + " \r\n";
}

// A line typed into string_length, which `script` starts, and the key that ends the program.
Session string_length_session(const char* what, const char* script, const std::string& keys,
                              std::vector<std::string> shown) {
    return {what, script, {{"문자열을 입력하세요 : ", keys}, {"길이 = ", "\r"}}, shown, 0, ""};
}

TEST(Console, TypedLinesReachTheProgramAsCp949) {
    const Session sessions[] = {
        string_length_session("Hangul", "./run string_length", "안녕\r", {string_length_answer("안녕", 4)}),
        string_length_session("Backspace takes back a whole syllable", "./run string_length", "안녕\x7f하\r",
                              {string_length_answer("안하", 4)}),
        string_length_session("a character that CP949 lacks is refused with a bell", "./run string_length",
                              "aé😀b\r", {"\a", string_length_answer("ab", 2)}),
        // Into a pipe the keyboard works in lines, and the prompt still shows before the read.
        string_length_session("UTF-8 into a pipe", "./run --utf8 string_length | cat", "안녕\r",
                              {string_length_answer("안녕", 4)}),
    };
    for (const Session& session : sessions) run_session(session);
}

// bst_menu's trace for `times` choices of 1 and its menu once more, where the input ends.
std::string bst_menu_printing(int times) {
    const std::string menu =
        "\n*---------------------------*\n\t1 : 트리 출력\n\t2 : 문자 삽입\n\t3 : 문자 삭제\n\t4 : 문자 검색"
        "\n\t5 : 종료\n*---------------------------*\n메뉴입력 >> ";
    std::string trace;
    for (int i = 0; i < times; ++i) trace += menu + "\t[이진 트리 출력]  A_B_D_E_G_H_I_J_M_N_Q_\n";
    return trace + menu;
}

// word_dictionary's menu `times` over: a line that is no choice brings it back once for every
// two bytes, its choice and the byte after it.
std::string word_dictionary_menus(int times) {
    const std::string menu =
        "\n*---------------------------*\n\t1 : 출력\n\t2 : 입력\n\t3 : 삭제\n\t4 : 검색\n\t5 : 종료"
        "\n*---------------------------*\n  ";
    std::string trace;
    for (int i = 0; i < times; ++i) trace += menu;
    return trace;
}

// A paste of `lines` lines of 가나다라 into word_dictionary, the keyboard a terminal and the
// output a file, and the Ctrl-D after it: each line is nine bytes in CP949, so the menu comes
// back 4.5 times a line and once more at the end of the input.
Session hangul_paste(int lines) {
    std::string paste;
    for (int i = 0; i < lines; ++i) paste += "가나다라\r";
    return {"a paste of Hangul faster than the program reads, in lines",
            "\"$JARYO_CONSOLE\" \"$JARYO_BIN/word_dictionary\" > \"$OUT\"",
            {{"", paste + "\x04"}},
            {},
            0,
            word_dictionary_menus(lines * 9 / 2 + 1)};
}

// The bridge's faults that a session showed, each with what it must do instead.
TEST(Console, HoldsItsGroundWhereItOnceFailed) {
    std::vector<Session> sessions = {
        string_length_session("a word erase, then two Backspaces: the second takes back a whole syllable",
                              "./run string_length",
                              "가 ab\x17\x7f\x7f"
                              "b\r",
                              {string_length_answer("b", 1)}),
        {"./run string_length & while the shell's line editor keeps the terminal, then fg",
         "set -m\n"
         "stty -icanon -echo -icrnl\n"
         "./run string_length &\n"
         "until jobs -l | grep -q Stopped; do sleep 0.1; done\n"
         "stty icanon echo icrnl\n"
         "fg\n",
         {{"문자열을 입력하세요 : ", "ab\r"}, {"길이 = ", "\r"}},
         {"입력하세요 : ab\r\n", string_length_answer("ab", 2)},
         0,
         ""},
        hangul_paste(50000),
    };
    // Encodings of four bytes a character, both ways, through pipes that encode and decode.
    for (const std::string encoding : {"UTF-32", "UCS-4", "WCHAR_T"}) {
        sessions.push_back({"bst_menu's output in " + encoding + ", four bytes a character",
                            "set -o pipefail; printf '1\\n%.0s' $(seq 10000) | iconv -t " + encoding +
                                " | \"$JARYO_CONSOLE\" --to " + encoding +
                                " \"$JARYO_BIN/bst_menu\" | iconv -f " + encoding + " -t UTF-8 > \"$OUT\"",
                            {},
                            {},
                            0,
                            bst_menu_printing(10000)});
    }
    for (const Session& session : sessions) run_session(session);
}

TEST(Console, AMegabyteTypedGoesThrough) {
    Terminal terminal = start({JARYO_CONSOLE_PATH, "/usr/bin/wc", "-c"});
    type(terminal, megabyte_of_lines("\r") + "\x04");
    EXPECT_TRUE(shows(terminal, "1045504\r\n", jaryo::test::time_limit_ms(60000)))
        << terminal.seen.substr(terminal.seen.size() - 200);
    EXPECT_EQ(exit_code_of(terminal), 0);
}

TEST(Console, APasteGoesThroughAndNoneOfItReachesTheShellAfterwards) {
    Terminal terminal = start(
        {"/bin/sh", "-c", "./run bst_menu; stty -icanon min 0 time 0; printf 'LEFT['; cat; printf ']LEFT'"});
    ASSERT_TRUE(shows(terminal, "메뉴입력 >> ")) << terminal.seen;
    std::string choices;
    for (int i = 0; i < 20000; ++i) choices += "1\r";  // each prints the tree and the menu again
    type(terminal, choices + "4Z\r");
    ASSERT_TRUE(shows(terminal, "문자를 찾지 못했습니다.", jaryo::test::time_limit_ms(60000)))
        << "the menu has not read the paste";
    std::string rest = "5\r";
    for (int i = 0; i < 300; ++i) rest += "echo LEAKED\r";
    // In one write, into a terminal with nothing waiting: all of it is there before the menu
    // reads its 5.
    ASSERT_EQ(write(terminal.master, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    EXPECT_TRUE(shows(terminal, "]LEFT", jaryo::test::time_limit_ms(60000)))
        << terminal.seen.substr(terminal.seen.size() - 200);
    EXPECT_NE(terminal.seen.find("LEFT[]LEFT"), std::string::npos)
        << terminal.seen.substr(terminal.seen.size() - 200);
    EXPECT_EQ(exit_code_of(terminal), 0);
}

TEST(Console, EndOfInputAtTheMenuEndsTheProgramWithStatusZero) {
    Terminal terminal = start({"./run", "bst_menu"});
    ASSERT_TRUE(shows(terminal, "메뉴입력 >> ")) << terminal.seen;
    type(terminal, "\x04");
    EXPECT_EQ(exit_code_of(terminal), 0);
}

TEST(Console, EndsWithTheProgramsStatus) {
    Terminal terminal = start({JARYO_CONSOLE_PATH, "/bin/sh", "-c", "exit 3"});
    EXPECT_EQ(exit_code_of(terminal), 3);
    Terminal failing = start({"./run", "factorial_trace"});
    ASSERT_TRUE(shows(failing, "입력하세요"));
    type(failing, "abc\r");
    EXPECT_EQ(exit_code_of(failing), 1);
}

// --- ./run without a terminal ----------------------------------------------------------------

struct Captured {
    std::string out;
    int status;
};

Captured run_script(const std::string& arguments) {
    const jaryo::test::ShellRun run =
        jaryo::test::run_shell("cd '" JARYO_SOURCE_DIR "' && JARYO_BIN='" JARYO_BIN_DIR
                               "' JARYO_CONSOLE='" JARYO_CONSOLE_PATH "' ./run " +
                               arguments + " 2>&1 < /dev/null");
    return {run.out, run.status};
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

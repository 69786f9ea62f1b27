// jaryo_console: runs one of the jaryo programs, which speak code page 949, on a terminal
// that speaks another encoding (UTF-8 on most Linux, macOS and Windows Terminal setups).
//
//   jaryo_console [--to ENCODING] PROGRAM
//
// On a terminal the program runs on a pseudo-terminal of its own that keeps line editing and
// echo; the user's terminal goes to raw mode meanwhile and is always restored. Everything the
// program writes is converted from CP949 to the terminal's encoding (or ENCODING) as it
// arrives, and everything typed from that encoding to CP949. Without a terminal (a pipe or a
// file on either side) the program runs on pipes with the same conversions. The bridge ends
// with the program's exit status (128 + the signal's number when a signal ended it).
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#if defined(__APPLE__)
#include <util.h>
#else
#include <pty.h>
#endif

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console/converter.h"

namespace {

const char* const kProgramEncoding = "CP949";

termios saved_terminal;
volatile sig_atomic_t terminal_is_raw = 0;
volatile sig_atomic_t window_changed = 0;

void restore_terminal() {
    if (terminal_is_raw) {
        tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_terminal);
        terminal_is_raw = 0;
    }
}

// A signal that ends the bridge first gives the user's terminal its settings back.
void end_on_signal(int signal_number) {
    restore_terminal();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

void note_window_change(int) {
    window_changed = 1;
}

void write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the other side is gone; what is left has nowhere to go
        done += static_cast<std::size_t>(n);
    }
}

// The encoding of the user's terminal; a plain C locale is taken as UTF-8, the usual case.
const char* terminal_encoding() {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (codeset == nullptr || *codeset == '\0' || std::strcmp(codeset, "ANSI_X3.4-1968") == 0 ||
        std::strcmp(codeset, "US-ASCII") == 0 || std::strcmp(codeset, "ASCII") == 0)
        return "UTF-8";
    return codeset;
}

int exit_status_of(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return 1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

// What the user typed, already in CP949, goes to the program's terminal. The program's line
// editing counts bytes, so one erase for a two-byte Hangul syllable would leave half of it:
// an erase takes back as many bytes as the character typed last.
struct TypedLine {
    std::vector<int> lengths;  // the byte length of each character typed on the current line
};

std::string with_whole_erases(TypedLine& line, const std::string& typed, const termios& modes) {
    std::string sent;
    const unsigned char erase = modes.c_cc[VERASE];
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c == erase) {
            int length = 1;
            if (!line.lengths.empty()) {
                length = line.lengths.back();
                line.lengths.pop_back();
            }
            sent.append(static_cast<std::size_t>(length), static_cast<char>(erase));
        } else if (c == '\n' || c == '\r' || c == modes.c_cc[VEOF] || c == modes.c_cc[VKILL] ||
                   c == modes.c_cc[VINTR] || c == modes.c_cc[VQUIT] || c == modes.c_cc[VWERASE]) {
            line.lengths.clear();
            sent.push_back(static_cast<char>(c));
        } else if (c >= 0x81 && i + 1 < typed.size()) {  // a lead byte and its trail byte
            line.lengths.push_back(2);
            sent.append(typed, i, 2);
            ++i;
        } else {
            line.lengths.push_back(1);
            sent.push_back(static_cast<char>(c));
        }
    }
    return sent;
}

// Runs the program on a pseudo-terminal; the user's terminal is in raw mode meanwhile.
int run_on_terminal(char** program, Converter& output, Converter& input) {
    termios user_modes;
    tcgetattr(STDIN_FILENO, &user_modes);
    termios program_modes = user_modes;  // line editing and echo as the user has them
#if defined(IUTF8)
    program_modes.c_iflag &= ~static_cast<tcflag_t>(IUTF8);  // the program's bytes are CP949
#endif
    winsize size{};
    ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);

    int master = -1;
    pid_t child = forkpty(&master, nullptr, &program_modes, &size);
    if (child < 0) {
        std::perror("jaryo_console: forkpty");
        return 1;
    }
    if (child == 0) {
        execvp(program[0], program);
        std::fprintf(stderr, "jaryo_console: cannot start %s: %s\n", program[0], std::strerror(errno));
        _exit(127);
    }

    saved_terminal = user_modes;
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(signal_number, end_on_signal);
    std::signal(SIGWINCH, note_window_change);
    termios raw = user_modes;
    cfmakeraw(&raw);
    terminal_is_raw = 1;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);

    TypedLine line;
    bool user_open = true;
    for (;;) {
        if (window_changed) {
            window_changed = 0;
            if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) ioctl(master, TIOCSWINSZ, &size);
        }
        pollfd fds[2] = {{master, POLLIN, 0}, {user_open ? STDIN_FILENO : -1, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        char chunk[4096];
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            ssize_t n = read(master, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // the program has ended and closed its terminal
            write_all(STDOUT_FILENO, convert(output, chunk, static_cast<std::size_t>(n)));
        }
        if (user_open && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                user_open = false;
                continue;
            }
            std::string typed = convert(input, chunk, static_cast<std::size_t>(n));
            write_all(master, with_whole_erases(line, typed, program_modes));
        }
    }
    write_all(STDOUT_FILENO, finish(output));
    int status = exit_status_of(child);
    restore_terminal();
    close(master);
    return status;
}

// Runs the program on pipes: for input or output that is not a terminal.
int run_on_pipes(char** program, Converter& output, Converter& input) {
    int to_program[2], from_program[2];
    if (pipe(to_program) != 0 || pipe(from_program) != 0) {
        std::perror("jaryo_console: pipe");
        return 1;
    }
    pid_t child = fork();
    if (child < 0) {
        std::perror("jaryo_console: fork");
        return 1;
    }
    if (child == 0) {
        dup2(to_program[0], STDIN_FILENO);
        dup2(from_program[1], STDOUT_FILENO);
        for (int fd : {to_program[0], to_program[1], from_program[0], from_program[1]}) close(fd);
        execvp(program[0], program);
        std::fprintf(stderr, "jaryo_console: cannot start %s: %s\n", program[0], std::strerror(errno));
        _exit(127);
    }
    close(to_program[0]);
    close(from_program[1]);
    std::signal(SIGPIPE, SIG_IGN);  // a program that has ended reads no more input

    int program_in = to_program[1];
    bool user_open = true;
    for (;;) {
        pollfd fds[2] = {{from_program[0], POLLIN, 0}, {user_open ? STDIN_FILENO : -1, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        char chunk[4096];
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            ssize_t n = read(from_program[0], chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            write_all(STDOUT_FILENO, convert(output, chunk, static_cast<std::size_t>(n)));
        }
        if (user_open && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                write_all(program_in, convert(input, chunk, static_cast<std::size_t>(n)));
            } else {  // end of the user's input is end of the program's input
                write_all(program_in, finish(input));
                close(program_in);
                user_open = false;
            }
        }
    }
    if (user_open) close(program_in);
    close(from_program[0]);
    write_all(STDOUT_FILENO, finish(output));
    return exit_status_of(child);
}

}  // namespace

int main(int argc, char** argv) {
    const char* encoding = nullptr;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--to") == 0) {
        encoding = argv[2];
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: jaryo_console [--to ENCODING] PROGRAM\n");
        return 2;
    }
    if (encoding == nullptr) encoding = terminal_encoding();

    Converter output, input;
    if (!open_converter(output, kProgramEncoding, encoding) ||
        !open_converter(input, encoding, kProgramEncoding)) {
        std::fprintf(stderr, "jaryo_console: cannot convert between %s and %s\n", kProgramEncoding, encoding);
        return 2;
    }
    char** program = argv + first;
    int status = (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) ? run_on_terminal(program, output, input)
                                                                 : run_on_pipes(program, output, input);
    close_converter(output);
    close_converter(input);
    return status;
}

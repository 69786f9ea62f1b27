// jaryo_console: runs one of the jaryo programs, which speak code page 949, beside a user who
// speaks another encoding (UTF-8 on most Linux, macOS and Windows Terminal setups).
//
//   jaryo_console [--to ENCODING] [--record FILE] PROGRAM [ARGUMENT...]
//
// Everything the program prints, on its output and its errors, is converted from CP949 to the
// terminal's encoding (or ENCODING) as it arrives, and everything it reads from that encoding
// to CP949; its errors reach the bridge's standard error, apart from its output. The program's
// standard output is always a pseudo-terminal of the bridge's, so it prints line by line and
// shows its prompts before it waits, whatever the bridge's own output is:
// - keyboard and screen both a terminal: the program reads that pseudo-terminal too, with the
//   line editing and echo the user had; the user's terminal is in raw mode meanwhile, and the
//   bridge does what the terminal would for the keys that interrupt, quit and suspend;
// - the keyboard a terminal, the output a pipe or file: the user's terminal edits and echoes
//   as usual, and each line typed goes on to the program's pseudo-terminal, which only reads;
// - input from a pipe or file: the program reads a pipe, byte for byte as the bridge got them.
// Both directions go through fixed-size buffers and the bridge never waits on one side while
// the other has something: when the program does not read, the bridge stops reading the
// keyboard, and nothing is lost. Characters CP949 lacks never reach the program: typed, they
// are refused with a bell; from a pipe each becomes ?, with one warning. The bridge stops and
// continues with its program, ends by the signal that ended the program, gives the user's
// terminal back as it was, without typed-ahead keys, and otherwise ends with the program's
// exit status, or 1 when its own output or input failed (one line on standard error says why).
// --record FILE writes into FILE every byte the bridge hands the program to read, in CP949
// (./run --draw and --page record a live session so, to draw it again).
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#if defined(__APPLE__)
#include <util.h>
#else
#include <pty.h>
#endif

#include <cctype>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "console/converter.h"
#include "runner/language.h"

namespace {

// --- What the bridge says --------------------------------------------------------------------
// One line on standard error for each thing that went wrong, in the user's language and
// encoding, with {1}, {2} where its arguments go.

enum class Message {
    usage,
    failed,               // the system call, reason
    cannot_start,         // program, reason
    cannot_write_output,  // reason
    cannot_write_record,  // reason
    input_lacks_cp949,    //
    cannot_read_input,    // reason
    cannot_write,         // file, reason
    cannot_convert,       // one encoding, the other
    count
};

const char* const kEnglish[] = {
    "usage: jaryo_console [--to ENCODING] [--record FILE] PROGRAM [ARGUMENT...]",
    "jaryo_console: {1}: {2}",
    "jaryo_console: cannot start {1}: {2}",
    "jaryo_console: cannot write the output: {1}",
    "jaryo_console: cannot write the record: {1}",
    "jaryo_console: the input holds characters that CP949 lacks; the program reads ? for each",
    "jaryo_console: cannot read the input: {1}",
    "jaryo_console: cannot write {1}: {2}",
    "jaryo_console: cannot convert between {1} and {2}",
};

const char* const kKorean[] = {
    "사용법: jaryo_console [--to ENCODING] [--record FILE] PROGRAM [ARGUMENT...]",
    "jaryo_console: {1} 호출에 실패했습니다: {2}",
    "jaryo_console: {1}을(를) 시작하지 못했습니다: {2}",
    "jaryo_console: 출력을 쓰지 못했습니다: {1}",
    "jaryo_console: 입력 기록을 쓰지 못했습니다: {1}",
    "jaryo_console: 입력에 CP949에 없는 문자가 있어, 프로그램은 그런 문자마다 ?를 읽습니다",
    "jaryo_console: 입력을 읽지 못했습니다: {1}",
    "jaryo_console: {1}에 쓰지 못했습니다: {2}",
    "jaryo_console: {1}와(과) {2} 사이를 변환할 수 없습니다",
};

static_assert(sizeof kEnglish / sizeof kEnglish[0] == static_cast<std::size_t>(Message::count));
static_assert(sizeof kKorean / sizeof kKorean[0] == static_cast<std::size_t>(Message::count));

Language language = Language::english;
const char* message_encoding = "UTF-8";  // the user's: the messages are written in it

// Writes the line of `message` on standard error, in the user's encoding where it is not UTF-8
// (a character it lacks becomes ?).
void tell(Message message, const std::vector<std::string>& arguments = {}) {
    std::string line = message_of(language, kEnglish, kKorean, message, arguments) + "\n";
    Converter to_user{};
    if (strcasecmp(message_encoding, "UTF-8") != 0 &&
        open_converter(to_user, "UTF-8", message_encoding, {"?", "?", ""})) {
        line = convert(to_user, line.data(), line.size()) + finish(to_user);
        close_converter(to_user);
    }
    if (write(STDERR_FILENO, line.data(), line.size()) < 0) {
        // nowhere left to say anything; the status says it
    }
}

const char* const kProgramEncoding = "CP949";
constexpr std::size_t kBufferSize = 16384;
constexpr std::size_t kChunkSize = 4096;  // at most what one read or write moves

// --- What the signal handlers share with the bridge ------------------------------------------

int wake_pipe[2] = {-1, -1};  // a handler writes the signal's number here; the main loop reads it
termios saved_terminal;
volatile sig_atomic_t terminal_is_raw = 0;
volatile sig_atomic_t ending_signal = 0;  // the first signal that asked the bridge to end

void restore_terminal(int how) {
    if (terminal_is_raw) {
        tcsetattr(STDIN_FILENO, how, &saved_terminal);
        terminal_is_raw = 0;
    }
}

// Ends the bridge by `signal_number`, as if it had not been caught. No core file: the fault
// was the program's, not the bridge's.
[[noreturn]] void end_by_signal(int signal_number) {
    rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    std::signal(signal_number, SIG_DFL);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, signal_number);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    raise(signal_number);
    _exit(128 + signal_number);
}

bool ends_the_bridge(int signal_number) {
    return signal_number == SIGINT || signal_number == SIGTERM || signal_number == SIGHUP ||
           signal_number == SIGQUIT;
}

// The main loop acts on every signal; a second signal that ends the bridge ends it at once,
// so Ctrl-C works even while the program or the bridge's output stands still.
void on_signal(int signal_number) {
    if (ends_the_bridge(signal_number)) {
        if (ending_signal != 0) {
            restore_terminal(TCSAFLUSH);
            end_by_signal(signal_number);
        }
        ending_signal = signal_number;
    }
    const int saved_errno = errno;
    const unsigned char number = static_cast<unsigned char>(signal_number);
    if (write(wake_pipe[1], &number, 1) < 0) {
        // the pipe is full of wake-ups already; the loop will see this one's flag
    }
    errno = saved_errno;
}

void catch_signals() {
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a waiting write gives way to the signal
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGCHLD, SIGWINCH})
        sigaction(signal_number, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a closed reader shows as EPIPE where the bridge writes
}

// --- Bytes on their way ----------------------------------------------------------------------

// A fixed-size buffer of bytes waiting for their reader. A read is sized so that what it
// becomes usually fits (readable), but no size fits every encoding: UTF-32 writes four bytes
// for each ASCII byte, and a byte order mark or a stateful encoding's escapes come on top. What
// does not fit waits in `overflow`, and the buffer has no room for more until it is empty.
struct Pending {
    char bytes[kBufferSize];
    std::size_t start = 0;
    std::size_t end = 0;
    std::string overflow;  // at most what one read became
};

std::size_t waiting(const Pending& pending) {
    return pending.end - pending.start + pending.overflow.size();
}

std::size_t room(const Pending& pending) {
    return pending.overflow.empty() ? kBufferSize - (pending.end - pending.start) : 0;
}

// Appends `text`: into the buffer as far as it fits, the rest into the overflow.
void add(Pending& pending, const std::string& text) {
    if (pending.start > 0 && pending.end + text.size() > kBufferSize) {
        std::memmove(pending.bytes, pending.bytes + pending.start, pending.end - pending.start);
        pending.end -= pending.start;
        pending.start = 0;
    }
    std::size_t fits = pending.overflow.empty() ? kBufferSize - pending.end : 0;
    if (fits > text.size()) fits = text.size();
    std::memcpy(pending.bytes + pending.end, text.data(), fits);
    pending.end += fits;
    pending.overflow.append(text, fits, std::string::npos);
}

void take(Pending& pending, std::size_t count) {
    pending.start += count;
    if (pending.start == pending.end) pending.start = pending.end = 0;
    if (pending.overflow.empty()) return;
    std::string overflow;
    overflow.swap(pending.overflow);
    add(pending, overflow);
}

void discard(Pending& pending) {
    pending.start = pending.end = 0;
    pending.overflow.clear();
}

// Writes what is waiting to `fd` as far as it takes it now. Returns false with errno set when
// the write failed for another reason than a full or interrupted reader.
bool send(Pending& pending, int fd) {
    const std::size_t buffered = pending.end - pending.start;
    std::size_t count = buffered < kChunkSize ? buffered : kChunkSize;
    ssize_t n = write(fd, pending.bytes + pending.start, count);
    if (n >= 0) {
        take(pending, static_cast<std::size_t>(n));
        return true;
    }
    return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK;
}

// How many bytes may be read now so that their conversion, when it is at most `growth` times
// as long plus a held-back character, fits; 0 when there is no room for a useful read.
std::size_t readable(const Pending& pending, std::size_t growth) {
    const std::size_t slack = 16;
    if (room(pending) < slack + growth) return 0;
    std::size_t count = (room(pending) - slack) / growth;
    return count < kChunkSize ? count : kChunkSize;
}

// --- Typed lines -----------------------------------------------------------------------------

// What the user typed, already in CP949, goes to the program's terminal. The program's line
// editing counts bytes, so one erase for a two-byte Hangul syllable would leave half of it:
// an erase takes back as many bytes as the character typed last, and a word erase becomes the
// erases of the characters of the last word, which the bridge knows whole (the terminal would
// take a Hangul byte for a Latin-1 letter or sign and could stop inside a syllable).
struct TypedCharacter {
    int length;  // in bytes: 1 or 2
    bool word;   // a letter or digit of a word: ASCII ones, '_' and every Hangul syllable
};

struct TypedLine {
    std::vector<TypedCharacter> characters;  // those typed on the current line
};

// The bytes of the last word and the blanks and signs after it, as a terminal's word erase
// takes them back, and forgets those characters.
std::size_t last_word_length(TypedLine& line) {
    std::size_t length = 0;
    bool seen_word = false;
    while (!line.characters.empty()) {
        const TypedCharacter last = line.characters.back();
        if (last.word) {
            seen_word = true;
        } else if (seen_word) {
            break;
        }
        length += static_cast<std::size_t>(last.length);
        line.characters.pop_back();
    }
    return length;
}

std::string with_whole_erases(TypedLine& line, const std::string& typed, const termios& modes) {
    std::string sent;
    const unsigned char erase = modes.c_cc[VERASE];
    const bool erases = (modes.c_lflag & ICANON) != 0 && erase != _POSIX_VDISABLE;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(typed[i]);
        if (erases && c == erase) {
            std::size_t length = 1;
            if (!line.characters.empty()) {
                length = static_cast<std::size_t>(line.characters.back().length);
                line.characters.pop_back();
            }
            sent.append(length, static_cast<char>(erase));
        } else if (erases && c == modes.c_cc[VWERASE] && c != _POSIX_VDISABLE && !line.characters.empty()) {
            sent.append(last_word_length(line), static_cast<char>(erase));
        } else if (c == '\n' || c == '\r' || c == modes.c_cc[VEOF] || c == modes.c_cc[VKILL] ||
                   c == modes.c_cc[VWERASE]) {
            line.characters.clear();
            sent.push_back(static_cast<char>(c));
        } else if (c >= 0x81 && i + 1 < typed.size()) {  // a lead byte and its trail byte
            line.characters.push_back({2, true});
            sent.append(typed, i, 2);
            ++i;
        } else {
            line.characters.push_back({1, std::isalnum(c) != 0 || c == '_'});
            sent.push_back(static_cast<char>(c));
        }
    }
    return sent;
}

// --- The bridge ------------------------------------------------------------------------------

// How the program's input reaches it.
enum class Keyboard {
    raw,     // the user's terminal in raw mode; the program's terminal edits and echoes
    lines,   // the user's terminal edits and echoes; the program's terminal only reads
    stream,  // not a terminal: the program reads a pipe
};

struct Bridge {
    Keyboard keyboard;
    termios user_modes;     // the user's terminal as it was (keyboard raw or lines)
    termios program_modes;  // the program's terminal
    pid_t program = -1;
    int terminal = -1;  // the bridge's side of the program's terminal; -1 once it has closed
    int input = -1;     // where the program's input goes: `terminal` or a pipe; -1 once closed
    int errors = -1;    // the program's standard error, a pipe, when it is not `terminal`
    Converter from_program, to_program, from_program_errors;
    TypedLine line;
    Pending output;            // converted output waiting for the bridge's standard output
    Pending error_output;      // converted errors waiting for the bridge's standard error
    Pending typed;             // converted input waiting for the program to read it
    bool reading = true;       // the bridge still reads its standard input
    bool input_ended = false;  // ... and has read all of it: end the program's input once sent
    bool program_ended = false;
    int program_status = 0;
    bool output_failed = false;  // the bridge's own output or input failed: status 1
    bool input_failed = false;
    bool warned_missing = false;
    int record = -1;  // --record's file, or -1
};

// The encoding of the user's side; a plain C locale is taken as UTF-8, the usual case.
const char* user_encoding() {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (codeset == nullptr || *codeset == '\0' || std::strcmp(codeset, "ANSI_X3.4-1968") == 0 ||
        std::strcmp(codeset, "US-ASCII") == 0 || std::strcmp(codeset, "ASCII") == 0)
        return "UTF-8";
    return codeset;
}

// A closed standard stream is held by /dev/null opened the wrong way, so that using it fails
// with EBADF as a closed one does, and no file the bridge opens takes its number.
void hold_closed_streams() {
    for (int fd = 0; fd < 3; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        int held = open("/dev/null", fd == STDOUT_FILENO ? O_RDONLY : O_WRONLY);
        if (held >= 0 && held != fd) {
            dup2(held, fd);
            close(held);
        }
    }
}

// Until the shell brings a bridge started in the background (./run NAME &) to the foreground,
// the terminal's settings are the shell's own, as its line editor keeps them (no echo, no
// lines): the bridge waits, stopped, before it takes them. tcdrain stops it there as a change
// of the settings would, and returns at once where no shell could continue it (SIGTTOU
// ignored, an orphaned process group).
void wait_for_the_foreground() {
    const pid_t foreground = tcgetpgrp(STDIN_FILENO);
    if (foreground > 0 && foreground != getpgrp()) tcdrain(STDIN_FILENO);
}

void set_flags(int fd, int fd_flags, int status_flags) {
    fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | fd_flags);
    if (status_flags != 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | status_flags);
}

// The settings of the program's terminal for each way the keyboard works.
termios program_modes_for(Keyboard keyboard, const termios& user_modes, const termios& fresh) {
    termios modes = keyboard == Keyboard::stream ? fresh : user_modes;
    if (keyboard == Keyboard::raw) {
#if defined(IUTF8)
        modes.c_iflag &= ~static_cast<tcflag_t>(IUTF8);  // the program's bytes are CP949
#endif
        modes.c_lflag &= ~static_cast<tcflag_t>(ISIG);  // the bridge acts on those keys itself
    } else if (keyboard == Keyboard::lines) {
        // Whole lines arrive already edited; the program's terminal passes them on as they are.
        modes.c_iflag = 0;
        modes.c_oflag = 0;
        modes.c_lflag = ICANON;
        for (cc_t& c : modes.c_cc) c = _POSIX_VDISABLE;
        modes.c_cc[VEOF] = 4;
        modes.c_cc[VMIN] = 1;
        modes.c_cc[VTIME] = 0;
    } else {
        cfmakeraw(&modes);  // the program's output passes unchanged
    }
    return modes;
}

// Starts the program with its standard output (and input, for a keyboard) on a new
// pseudo-terminal. The program stays in the bridge's process group, so the user's terminal
// reaches both with its signals. Returns false after saying why when it could not.
bool start(Bridge& bridge, char** program) {
    int slave = -1;
    winsize size{};
    winsize* window = nullptr;
    if (bridge.keyboard == Keyboard::raw && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) window = &size;
    if (openpty(&bridge.terminal, &slave, nullptr, nullptr, window) != 0) {
        tell(Message::failed, {"openpty", std::strerror(errno)});
        return false;
    }
    termios fresh;
    tcgetattr(slave, &fresh);
    bridge.program_modes = program_modes_for(bridge.keyboard, bridge.user_modes, fresh);
    tcsetattr(slave, TCSANOW, &bridge.program_modes);

    int program_input = slave;
    bridge.input = bridge.terminal;
    if (bridge.keyboard == Keyboard::stream) {
        int ends[2];
        if (pipe(ends) != 0) {
            tell(Message::failed, {"pipe", std::strerror(errno)});
            return false;
        }
        program_input = ends[0];
        bridge.input = ends[1];
        set_flags(ends[0], FD_CLOEXEC, 0);
        set_flags(ends[1], FD_CLOEXEC, O_NONBLOCK);
    }
    int program_errors = slave;
    if (bridge.keyboard != Keyboard::raw) {  // the program's errors stay out of its output
        int ends[2];
        if (pipe(ends) != 0) {
            tell(Message::failed, {"pipe", std::strerror(errno)});
            return false;
        }
        bridge.errors = ends[0];
        program_errors = ends[1];
        set_flags(ends[0], FD_CLOEXEC, O_NONBLOCK);
        set_flags(ends[1], FD_CLOEXEC, 0);
    }
    set_flags(bridge.terminal, FD_CLOEXEC, O_NONBLOCK);
    set_flags(slave, FD_CLOEXEC, 0);

    bridge.program = fork();
    if (bridge.program < 0) {
        tell(Message::failed, {"fork", std::strerror(errno)});
        return false;
    }
    if (bridge.program == 0) {
        dup2(program_input, STDIN_FILENO);
        dup2(slave, STDOUT_FILENO);
        dup2(program_errors, STDERR_FILENO);
        std::signal(SIGPIPE, SIG_DFL);
        execvp(program[0], program);
        message_encoding = kProgramEncoding;  // the bridge reads this like the program's own errors
        tell(Message::cannot_start, {program[0], std::strerror(errno)});
        _exit(127);
    }
    close(slave);
    if (program_input != slave) close(program_input);
    if (program_errors != slave) close(program_errors);
    return true;
}

void set_raw(Bridge& bridge) {
    if (bridge.keyboard != Keyboard::raw) return;
    termios raw = bridge.user_modes;
    cfmakeraw(&raw);
    terminal_is_raw = 1;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) ioctl(bridge.terminal, TIOCSWINSZ, &size);
}

// Writes out what waits for the bridge's output, as far as the output takes it.
void drain_output(Bridge& bridge) {
    while (waiting(bridge.output) > 0 && !bridge.output_failed) {
        const std::size_t before = waiting(bridge.output);
        if (!send(bridge.output, STDOUT_FILENO)) break;
        if (waiting(bridge.output) == before) break;
    }
}

// Stops the bridge beside its program with the user's terminal restored; when the bridge is
// continued (fg), the terminal goes back to raw mode and the program goes on too.
void suspend(Bridge& bridge, bool stop_program) {
    if (stop_program) kill(bridge.program, SIGSTOP);
    // What the program printed last shows before the shell's note; a pipe's reader may be
    // stopped with the bridge, so only a terminal is written to here.
    if (bridge.keyboard == Keyboard::raw) drain_output(bridge);
    restore_terminal(TCSADRAIN);
    std::signal(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);  // ignored by the system when no shell could continue the bridge
    catch_signals();
    set_raw(bridge);
    kill(bridge.program, SIGCONT);
}

// Takes note of the program's end, or acts on its stop.
void check_program(Bridge& bridge) {
    bool stopped = false;
    for (;;) {
        int status = 0;
        pid_t pid = waitpid(bridge.program, &status, WNOHANG | WUNTRACED | WCONTINUED);
        if (pid <= 0) break;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            bridge.program_ended = true;
            bridge.program_status = status;
            return;
        }
        stopped = WIFSTOPPED(status);
    }
    if (stopped) suspend(bridge, false);
}

void fail_output(Bridge& bridge) {
    if (errno == EPIPE) {  // the reader has gone: the bridge ends as any writer would
        if (ending_signal == 0) ending_signal = SIGPIPE;
    } else {
        tell(Message::cannot_write_output, {std::strerror(errno)});
        bridge.output_failed = true;
    }
    discard(bridge.output);
    kill(bridge.program, SIGTERM);  // its output has nowhere to go
}

void act_on_signals(Bridge& bridge) {
    unsigned char numbers[64];
    ssize_t n = read(wake_pipe[0], numbers, sizeof numbers);
    for (ssize_t i = 0; i < n; ++i) {
        const int signal_number = numbers[i];
        if (ends_the_bridge(signal_number)) {
            kill(bridge.program, signal_number);
        } else if (signal_number == SIGTSTP) {
            suspend(bridge, true);
        } else if (signal_number == SIGCONT) {
            set_raw(bridge);
            kill(bridge.program, SIGCONT);
        } else if (signal_number == SIGWINCH && bridge.keyboard == Keyboard::raw) {
            winsize size{};
            if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) ioctl(bridge.terminal, TIOCSWINSZ, &size);
        }
    }
    check_program(bridge);
}

// Queues `bytes` for the program, and records them when asked to. A record that cannot be
// written is a failed input: said once, and status 1.
void queue_for_program(Bridge& bridge, const std::string& bytes) {
    add(bridge.typed, bytes);
    if (bridge.record < 0 || bytes.empty()) return;
    if (write(bridge.record, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        tell(Message::cannot_write_record, {std::strerror(errno)});
        bridge.input_failed = true;
        close(bridge.record);
        bridge.record = -1;
    }
}

// Converts bytes the user sent and queues them for the program; returns how many bytes that
// queued.
std::size_t queue_typed(Bridge& bridge, const char* bytes, std::size_t size) {
    const long replaced_before = bridge.to_program.replaced_count;
    std::string converted = convert(bridge.to_program, bytes, size);
    if (bridge.keyboard == Keyboard::raw)
        converted = with_whole_erases(bridge.line, converted, bridge.program_modes);
    queue_for_program(bridge, converted);
    if (bridge.to_program.replaced_count == replaced_before) return converted.size();
    if (bridge.keyboard == Keyboard::raw) {
        if (room(bridge.output) > 0) add(bridge.output, "\a");
    } else if (bridge.keyboard == Keyboard::lines) {
        if (isatty(STDERR_FILENO) && write(STDERR_FILENO, "\a", 1) < 0) {
            // the bell is a courtesy; a terminal that takes none loses nothing
        }
    } else if (!bridge.warned_missing) {
        tell(Message::input_lacks_cp949);
        bridge.warned_missing = true;
    }
    return converted.size();
}

// The key that makes the user's terminal send `signal`, when it sends one.
int signal_of_key(const Bridge& bridge, unsigned char key) {
    if ((bridge.user_modes.c_lflag & ISIG) == 0 || key == _POSIX_VDISABLE) return 0;
    if (key == bridge.user_modes.c_cc[VINTR]) return SIGINT;
    if (key == bridge.user_modes.c_cc[VQUIT]) return SIGQUIT;
    if (key == bridge.user_modes.c_cc[VSUSP]) return SIGTSTP;
    return 0;
}

void read_user(Bridge& bridge, std::size_t count) {
    char chunk[kChunkSize];
    ssize_t n = read(STDIN_FILENO, chunk, count);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n < 0) {
        tell(Message::cannot_read_input, {std::strerror(errno)});
        bridge.input_failed = true;
    }
    if (n <= 0) {
        queue_for_program(bridge, finish(bridge.to_program));
        bridge.reading = false;
        bridge.input_ended = true;
        return;
    }
    std::size_t size = static_cast<std::size_t>(n);
    if (bridge.keyboard == Keyboard::raw) {
        // As the terminal would: the key signals the whole process group, and what was typed
        // after it is dropped.
        for (std::size_t i = 0; i < size; ++i) {
            const int signal_number = signal_of_key(bridge, static_cast<unsigned char>(chunk[i]));
            if (signal_number == 0) continue;
            queue_typed(bridge, chunk, i);
            kill(0, signal_number);
            return;
        }
    }
    const std::size_t queued = queue_typed(bridge, chunk, size);
    // A line the user ended with Ctrl-D instead of Enter goes on at once, as on a terminal. That
    // is a read that ends before its count without a line break. An end-of-file key at the start
    // of the program's line would end its input, so it goes only after what this read queued,
    // and never while a character is still cut short (a paste arrives in pieces of any size).
    if (bridge.keyboard == Keyboard::lines && chunk[size - 1] != '\n' && size < count && queued > 0 &&
        bridge.to_program.held.empty())
        add(bridge.typed, "\x04");
}

// Reads what the program wrote to `fd` and queues it converted, unless it has nowhere to go.
// Returns false, with `fd` closed, once every writer has closed it.
bool read_program(int fd, Converter& converter, Pending& pending, std::size_t count, bool keep) {
    char chunk[kChunkSize];
    ssize_t n = read(fd, chunk, count);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    std::string converted =
        n > 0 ? convert(converter, chunk, static_cast<std::size_t>(n)) : finish(converter);
    if (keep) add(pending, converted);
    if (n > 0) return true;
    close(fd);
    return false;
}

// Hands the program what waits for it; at the end of the user's input, ends the program's.
void feed_program(Bridge& bridge) {
    if (waiting(bridge.typed) > 0 && !send(bridge.typed, bridge.input)) {
        discard(bridge.typed);  // the program reads no more
        bridge.reading = false;
        bridge.input_ended = true;
    }
    if (!bridge.input_ended || waiting(bridge.typed) > 0) return;
    if (bridge.input != bridge.terminal) {
        close(bridge.input);
        bridge.input = -1;
    } else if (bridge.keyboard == Keyboard::lines || bridge.keyboard == Keyboard::raw) {
        const char end_of_input = static_cast<char>(bridge.program_modes.c_cc[VEOF]);
        if (write(bridge.terminal, &end_of_input, 1) == 1 || errno != EAGAIN) bridge.input = -1;
    }
}

// Moves bytes both ways until the program has ended and all it printed is out.
void relay(Bridge& bridge) {
    enum { kWake, kProgramTerminal, kUserInput, kUserOutput, kInputPipe, kErrorPipe, kUserErrors, kCount };
    while (!(bridge.program_ended && bridge.terminal < 0 && bridge.errors < 0 &&
             waiting(bridge.output) == 0 && waiting(bridge.error_output) == 0)) {
        const std::size_t from_program = readable(bridge.output, 3);
        const std::size_t from_program_errors = readable(bridge.error_output, 3);
        const std::size_t from_user = readable(bridge.typed, 2);
        const bool to_program = waiting(bridge.typed) > 0 || bridge.input_ended;
        pollfd fds[kCount] = {{wake_pipe[0], POLLIN, 0},
                              {-1, 0, 0},
                              {-1, 0, 0},
                              {-1, 0, 0},
                              {-1, 0, 0},
                              {-1, 0, 0},
                              {-1, 0, 0}};
        if (bridge.terminal >= 0) {
            fds[kProgramTerminal].fd = bridge.terminal;
            if (from_program > 0) fds[kProgramTerminal].events |= POLLIN;
            if (bridge.input == bridge.terminal && to_program) fds[kProgramTerminal].events |= POLLOUT;
        }
        if (bridge.reading && !bridge.program_ended && from_user > 0)
            fds[kUserInput] = {STDIN_FILENO, POLLIN, 0};
        if (waiting(bridge.output) > 0) fds[kUserOutput] = {STDOUT_FILENO, POLLOUT, 0};
        if (bridge.input >= 0 && bridge.input != bridge.terminal && to_program)
            fds[kInputPipe] = {bridge.input, POLLOUT, 0};
        if (bridge.errors >= 0 && from_program_errors > 0) fds[kErrorPipe] = {bridge.errors, POLLIN, 0};
        if (waiting(bridge.error_output) > 0) fds[kUserErrors] = {STDERR_FILENO, POLLOUT, 0};
        if (poll(fds, kCount, -1) < 0) {
            if (errno != EINTR) break;
            continue;
        }
        const short gone = POLLHUP | POLLERR | POLLNVAL;
        if (fds[kWake].revents & POLLIN) act_on_signals(bridge);
        const bool output_kept = !bridge.output_failed && ending_signal != SIGPIPE;
        if ((fds[kProgramTerminal].revents & (POLLIN | gone)) && from_program > 0 &&
            !read_program(bridge.terminal, bridge.from_program, bridge.output, from_program, output_kept)) {
            if (bridge.input == bridge.terminal) bridge.input = -1;
            bridge.terminal = -1;
        }
        if ((fds[kErrorPipe].revents & (POLLIN | gone)) &&
            !read_program(bridge.errors, bridge.from_program_errors, bridge.error_output, from_program_errors,
                          true))
            bridge.errors = -1;
        if (fds[kUserInput].revents & (POLLIN | gone)) read_user(bridge, from_user);
        if ((fds[kProgramTerminal].revents & POLLOUT) || (fds[kInputPipe].revents & (POLLOUT | gone)))
            feed_program(bridge);
        if ((fds[kUserOutput].revents & (POLLOUT | gone)) && !send(bridge.output, STDOUT_FILENO))
            fail_output(bridge);
        if ((fds[kUserErrors].revents & (POLLOUT | gone)) && !send(bridge.error_output, STDERR_FILENO))
            discard(bridge.error_output);  // errors with nowhere to go
        if (bridge.program_ended && bridge.input >= 0 && bridge.input != bridge.terminal) {
            close(bridge.input);  // nobody reads it any more
            bridge.input = -1;
        }
    }
}

bool same_modes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// Gives the user's terminal back without what was typed ahead, so none of it reaches the
// shell: also not the rest of a paste, which comes in pieces as the terminal takes them. Keys
// are discarded until none has come for a tenth of a second, for two seconds at most.
void give_back_terminal(const Bridge& bridge) {
    termios now;
    if (bridge.keyboard == Keyboard::stream || tcgetpgrp(STDIN_FILENO) != getpgrp() ||
        tcgetattr(STDIN_FILENO, &now) != 0) {
        restore_terminal(TCSADRAIN);
        return;
    }
    // A pager beside the bridge (| less) may have set the terminal its own way: then it is its.
    if (bridge.keyboard == Keyboard::lines && !same_modes(now, bridge.user_modes)) return;
    termios quiet = bridge.user_modes;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    quiet.c_cc[VMIN] = 0;
    quiet.c_cc[VTIME] = 1;
    terminal_is_raw = 1;
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    const time_t end = time(nullptr) + 2;
    char chunk[kChunkSize];
    while (read(STDIN_FILENO, chunk, sizeof chunk) > 0 && time(nullptr) < end) {
    }
    restore_terminal(TCSAFLUSH);
}

int bridge_run(Bridge& bridge, char** program) {
    if (!start(bridge, program)) return 1;
    set_raw(bridge);
    relay(bridge);
    give_back_terminal(bridge);
    if (bridge.output_failed) return 1;
    if (ending_signal != 0) end_by_signal(ending_signal);
    if (WIFSIGNALED(bridge.program_status)) end_by_signal(WTERMSIG(bridge.program_status));
    const int status = WIFEXITED(bridge.program_status) ? WEXITSTATUS(bridge.program_status) : 1;
    return (bridge.input_failed && status == 0) ? 1 : status;
}

}  // namespace

int main(int argc, char** argv) {
    language = user_language();
    message_encoding = user_encoding();
    const char* encoding = nullptr;
    const char* record = nullptr;
    int first = 1;
    if (first + 1 < argc && std::strcmp(argv[first], "--to") == 0) {
        encoding = argv[first + 1];
        first += 2;
    }
    if (first + 1 < argc && std::strcmp(argv[first], "--record") == 0) {
        record = argv[first + 1];
        first += 2;
    }
    if (first >= argc) {
        tell(Message::usage);
        return 2;
    }
    if (encoding == nullptr) encoding = user_encoding();
    hold_closed_streams();

    static Bridge bridge;
    if (record != nullptr) {
        bridge.record = open(record, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (bridge.record < 0) {
            tell(Message::cannot_write, {record, std::strerror(errno)});
            return 1;
        }
    }
    const bool utf8 = strcasecmp(encoding, "UTF-8") == 0 || strcasecmp(encoding, "UTF8") == 0;
    const char* replacement = utf8 ? "\xEF\xBF\xBD" : "?";  // U+FFFD where the output can show it
    bridge.keyboard = !isatty(STDIN_FILENO)   ? Keyboard::stream
                      : isatty(STDOUT_FILENO) ? Keyboard::raw
                                              : Keyboard::lines;
    if (bridge.keyboard != Keyboard::stream) {
        wait_for_the_foreground();
        tcgetattr(STDIN_FILENO, &bridge.user_modes);
    }
    saved_terminal = bridge.user_modes;
    // Typed, a character CP949 lacks (or a byte that is no character) is refused; piped, it
    // stands as ?. A character cut off by the end of the input is dropped.
    const char* refused = bridge.keyboard == Keyboard::stream ? "?" : "";
    const Replacements shown = {replacement, "?", replacement};
    if (!open_converter(bridge.from_program, kProgramEncoding, encoding, shown) ||
        !open_converter(bridge.from_program_errors, kProgramEncoding, encoding, shown) ||
        !open_converter(bridge.to_program, encoding, kProgramEncoding, {refused, refused, ""})) {
        tell(Message::cannot_convert, {kProgramEncoding, encoding});
        return 2;
    }
    if (pipe(wake_pipe) != 0) {
        tell(Message::failed, {"pipe", std::strerror(errno)});
        return 1;
    }
    set_flags(wake_pipe[0], FD_CLOEXEC, O_NONBLOCK);
    set_flags(wake_pipe[1], FD_CLOEXEC, O_NONBLOCK);
    catch_signals();

    const int status = bridge_run(bridge, argv + first);
    close_converter(bridge.from_program);
    close_converter(bridge.from_program_errors);
    close_converter(bridge.to_program);
    return status;
}

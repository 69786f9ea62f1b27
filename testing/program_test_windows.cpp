// Test support for jaryo (see program_test.h) on Windows: each program is started with
// CreateProcess and fed and read through pipes, as a console or a script starts it; CP949 is
// decoded with Windows' own code page 949.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "testing/program_test.h"
#include "testing/program_test_platform.h"

namespace jaryo::test {
namespace {

// A run_in_child child is a whole test program started again: it has a minute (on Windows, at
// a factor of 1).
constexpr int kChildTimeLimitMs = 12000;

// The environment variable that makes this test program the child of a run_in_child call:
// "N|input|output|errors", the number of the call within its test and three file paths.
constexpr const char* kChildCall = "JARYO_CHILD_CALL";

// `path` in double quotes, with Windows' separator, for a command line.
std::string quoted(const char* path) {
    std::string text = "\"";
    for (const char* c = path; *c != '\0'; ++c) text += (*c == '/') ? '\\' : *c;
    return text + "\"";
}

// A temporary file for one of a child's standard streams, inherited by the child and deleted
// when the last handle to it closes. Files, not pipes: Wine passes every transfer through a
// pipe to its server, which makes a long trace take a minute instead of a second.
HANDLE stream_file() {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    char folder[MAX_PATH + 1];
    char path[MAX_PATH + 1];
    if (GetTempPathA(sizeof folder, folder) == 0 || GetTempFileNameA(folder, "jar", 0, path) == 0)
        std::abort();
    HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) std::abort();
    return file;
}

// Everything in `file`, from its start.
std::string file_contents(HANDLE file) {
    std::string text;
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    static char chunk[1 << 16];
    DWORD n = 0;
    while (ReadFile(file, chunk, sizeof chunk, &n, nullptr) && n > 0) text.append(chunk, n);
    return text;
}

// Runs `command_line` with `input` as its standard input and collects what it leaves behind;
// a run past `timeout_ms` is ended and reported as timed out. Its standard streams are files,
// as `program < input > output 2> errors` gives them in a console.
Outcome run_command(std::string command_line, std::string_view input, int timeout_ms) {
    HANDLE in = stream_file(), out = stream_file(), err = stream_file();
    DWORD written = 0;
    if (!input.empty()) WriteFile(in, input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
    SetFilePointer(in, 0, nullptr, FILE_BEGIN);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    std::fflush(nullptr);
    const BOOL started = CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    const DWORD start_error = GetLastError();

    Outcome run;
    if (!started) {
        for (HANDLE file : {in, out, err}) CloseHandle(file);
        run.status = 127;
        run.err = "cannot start " + command_line + ": error " + std::to_string(start_error) + "\n";
        return run;
    }
    CloseHandle(process.hThread);
    if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(timeout_ms)) == WAIT_TIMEOUT) {
        run.timed_out = true;
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
    }
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    run.out = file_contents(out);
    run.err = file_contents(err);
    for (HANDLE file : {in, out, err}) CloseHandle(file);
    // An exception that ends a program (an access violation, say) leaves its code, 0xC0000005
    // and the like, as the exit status.
    if (!run.timed_out && code >= 0xC0000000u) {
        run.signal = static_cast<int>(code);
    } else if (!run.timed_out) {
        run.status = static_cast<int>(code);
    }
    return run;
}

// A new empty file in the temporary folder; its path.
std::string temporary_path() {
    char folder[MAX_PATH + 1];
    char path[MAX_PATH + 1];
    if (GetTempPathA(sizeof folder, folder) == 0 || GetTempFileNameA(folder, "jar", 0, path) == 0)
        std::abort();
    return path;
}

// The file at `path` opened in binary mode (its bytes are the bytes written), holding `bytes`
// and positioned at its start. With `temporary`, the file goes when its last descriptor closes.
int file_with(const std::string& path, std::string_view bytes, bool temporary) {
    const int fd = _open(path.c_str(), _O_RDWR | _O_BINARY | _O_TRUNC | (temporary ? _O_TEMPORARY : 0));
    if (fd < 0) std::abort();
    if (!bytes.empty()) _write(fd, bytes.data(), static_cast<unsigned>(bytes.size()));
    _lseek(fd, 0, SEEK_SET);
    return fd;
}

// Everything in the file at `fd`, from its start.
std::string contents(int fd) {
    std::string text;
    _lseek(fd, 0, SEEK_SET);
    char chunk[4096];
    int n;
    while ((n = _read(fd, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<std::size_t>(n));
    return text;
}

// Drops what standard input has read ahead or been given back, so that the next read reads
// its descriptor afresh.
void forget_read_ahead() {
    std::fseek(stdin, 0, SEEK_SET);
    std::clearerr(stdin);
}

// Points standard input, output and error at the three descriptors (-1: left as it is).
void redirect(int in_fd, int out_fd, int err_fd) {
    std::fflush(nullptr);
    const int fds[3] = {in_fd, out_fd, err_fd};
    for (int standard = 0; standard < 3; ++standard) {
        if (fds[standard] >= 0) _dup2(fds[standard], standard);
    }
    forget_read_ahead();
}

// The number of this run_in_child call within the current test: 1, 2, ...
int call_number() {
    static const ::testing::TestInfo* counted = nullptr;
    static int calls = 0;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (test != counted) {
        counted = test;
        calls = 0;
    }
    return ++calls;
}

// In the child: runs `fn` when this is the call the child was started for, with the files of
// kChildCall as its standard streams, and ends the process; returns for every other call.
void run_as_child(const char* assignment, int call, const std::function<void()>& fn) {
    char paths[3][MAX_PATH + 1] = {};
    int wanted = 0;
    if (std::sscanf(assignment, "%d|%260[^|]|%260[^|]|%260[^|]", &wanted, paths[0], paths[1], paths[2]) != 4)
        std::abort();
    if (call != wanted) return;
    // Output in text mode, as a program's: each "\n" is written as "\r\n".
    const int in_fd = _open(paths[0], _O_RDONLY | _O_BINARY);
    const int out_fd = _open(paths[1], _O_WRONLY | _O_TEXT);
    const int err_fd = _open(paths[2], _O_WRONLY | _O_TEXT);
    if (in_fd < 0 || out_fd < 0 || err_fd < 0) std::abort();
    redirect(in_fd, out_fd, err_fd);
    fn();
    std::fflush(nullptr);
    _exit(kReturned);
}

}  // namespace

Outcome run_program(const char* path, std::string_view input, int timeout_ms) {
    std::string command_line = quoted(path);
    if (const char* wrapper = program_wrapper()) command_line = std::string(wrapper) + " " + command_line;
    std::string typed;  // the input with the line end a Windows user types
    for (char c : input) {
        if (c == '\n') typed += '\r';
        typed += c;
    }
    // No error dialog and no debugger for a program that crashes: the test reads its status.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    return run_command(command_line, typed, time_limit_ms(timeout_ms));
}

Outcome run_program_on_a_small_stack(const char* path, std::string_view input, int timeout_ms) {
    return run_program(path, input, timeout_ms);
}

std::string capture_output(const std::function<void()>& fn, std::string_view input) {
    std::fflush(stdout);
    const int saved_in = _dup(0), saved_out = _dup(1);
    const int in_fd = file_with(temporary_path(), input, true);
    const int out_fd = file_with(temporary_path(), "", true);
    redirect(in_fd, out_fd, -1);
    _close(in_fd);

    fn();

    std::fflush(stdout);
    forget_read_ahead();  // nothing read ahead from the test's input stays for later reads
    redirect(saved_in, saved_out, -1);
    _close(saved_in);
    _close(saved_out);
    std::string printed = contents(out_fd);
    _close(out_fd);
    return printed;
}

Outcome run_in_child(const std::function<void()>& fn, std::string_view input) {
    const int call = call_number();
    if (const char* assignment = std::getenv(kChildCall)) {
        run_as_child(assignment, call, fn);
        return Outcome{};  // an earlier call, run by a child of its own
    }
    const std::string paths[3] = {temporary_path(), temporary_path(), temporary_path()};
    _close(file_with(paths[0], input, false));
    const std::string assignment = std::to_string(call) + "|" + paths[0] + "|" + paths[1] + "|" + paths[2];
    SetEnvironmentVariableA(kChildCall, assignment.c_str());
    char self[MAX_PATH + 1] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string command_line =
        quoted(self) + " --gtest_also_run_disabled_tests --gtest_filter=" + test->test_suite_name() + "." +
        test->name();
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    Outcome run = run_command(command_line, {}, time_limit_ms(kChildTimeLimitMs));
    SetEnvironmentVariableA(kChildCall, nullptr);

    std::string* text_of[2] = {&run.out, &run.err};  // the files, not the child's own streams
    for (int stream = 1; stream < 3; ++stream) {
        const int fd = _open(paths[stream].c_str(), _O_RDONLY | _O_BINARY);
        *text_of[stream - 1] = fd >= 0 ? contents(fd) : std::string();
        if (fd >= 0) _close(fd);
    }
    for (const std::string& path : paths) DeleteFileA(path.c_str());
    return run;
}

std::string utf8_of_cp949(std::string_view cp949) {
    constexpr UINT kCodePage949 = 949;
    std::string utf8;
    std::size_t at = 0;
    while (at < cp949.size()) {
        // Two bytes at the most: one character of CP949.
        const std::size_t len =
            (static_cast<unsigned char>(cp949[at]) >= 0x80 && at + 1 < cp949.size()) ? 2 : 1;
        wchar_t wide[2];
        const int wide_len = MultiByteToWideChar(kCodePage949, MB_ERR_INVALID_CHARS, cp949.data() + at,
                                                 static_cast<int>(len), wide, 2);
        if (wide_len > 0) {
            char out[8];
            const int out_len =
                WideCharToMultiByte(CP_UTF8, 0, wide, wide_len, out, sizeof out, nullptr, nullptr);
            utf8.append(out, static_cast<std::size_t>(out_len));
            at += len;
            continue;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(cp949[at]));
        utf8 += hex;
        ++at;
    }
    return utf8;
}

bool cp949_of_utf8(std::string_view utf8, std::string& cp949) {
    constexpr UINT kCodePage949 = 949;
    cp949.clear();
    if (utf8.empty()) return true;
    const int size = static_cast<int>(utf8.size());
    const int wide_len = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (wide_len <= 0) return false;
    std::wstring wide(static_cast<std::size_t>(wide_len), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), wide_len);
    BOOL lost = FALSE;
    const int len = WideCharToMultiByte(kCodePage949, 0, wide.data(), wide_len, nullptr, 0, nullptr, &lost);
    if (len <= 0 || lost) return false;
    cp949.resize(static_cast<std::size_t>(len));
    WideCharToMultiByte(kCodePage949, 0, wide.data(), wide_len, cp949.data(), len, nullptr, nullptr);
    return true;
}

}  // namespace jaryo::test

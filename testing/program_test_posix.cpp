// Test support for jaryo (see program_test.h): processes on Linux and macOS, with fork, pipes
// and poll, and CP949 decoded by jaryo_encoding.
#include "testing/program_test.h"
#include "testing/program_test_platform.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "encoding/cp949.h"

#if defined(__GLIBC__)
#include <stdio_ext.h>
#define jaryo_purge(stream) __fpurge(stream)
#else
#define jaryo_purge(stream) fpurge(stream)
#endif

#if defined(__SANITIZE_ADDRESS__)
// The test executables keep gtest's objects until exit; leaks are not what these tests look for.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
#endif

namespace jaryo::test {
namespace {

// Options for the programs run under the sanitizers: nodes live until exit by design, so
// leaks are not reported, and a report exits with 86, a status no program uses.
void set_sanitizer_options() {
    setenv("ASAN_OPTIONS", "detect_leaks=0:exitcode=86", 0);
    setenv("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1:exitcode=86", 0);
}

// The program to start for `path`: itself, or, with JARYO_PROGRAM_DIR set (the programs of
// another build, such as the browser build's modules, which run through the wrapper), the
// program of the same name in that folder with JARYO_PROGRAM_SUFFIX after its name.
std::string program_under_test(const char* path) {
    const char* folder = std::getenv("JARYO_PROGRAM_DIR");
    if (folder == nullptr || *folder == '\0') return path;
    std::string name = path;
    name.erase(0, name.rfind('/') + 1);  // the whole path when it has no folder
    const char* suffix = std::getenv("JARYO_PROGRAM_SUFFIX");
    return std::string(folder) + '/' + name + (suffix != nullptr ? suffix : "");
}

// Replaces this (child) process with the program at `path`, through the wrapper if any.
void exec_program(const char* path) {
    std::vector<std::string> words;
    if (const char* wrapper = program_wrapper()) {
        std::istringstream split(wrapper);
        for (std::string word; split >> word;) words.push_back(word);
    }
    words.push_back(program_under_test(path));
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
}

// A temporary file holding `bytes`, positioned at its start; the caller closes it.
int file_with(std::string_view bytes) {
    std::FILE* file = std::tmpfile();
    if (file == nullptr) std::abort();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fflush(file);
    int fd = dup(fileno(file));
    std::fclose(file);
    lseek(fd, 0, SEEK_SET);
    return fd;
}

// Reads the child's two output pipes until both close or the time runs out, feeding `input`
// into `in_fd` meanwhile (-1 when there is nothing to feed), then reaps the child.
Outcome collect(pid_t pid, int in_fd, std::string_view input, int out_fd, int err_fd, int timeout_ms) {
    Outcome run;
    std::size_t written = 0;
    if (in_fd >= 0 && input.empty()) {
        close(in_fd);
        in_fd = -1;
    }
    if (in_fd >= 0) fcntl(in_fd, F_SETFL, fcntl(in_fd, F_GETFL) | O_NONBLOCK);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (out_fd >= 0 || err_fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timed_out = true;
            kill(pid, SIGKILL);
            break;
        }
        pollfd fds[3] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}, {in_fd, POLLOUT, 0}};
        if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        if (in_fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t n = write(in_fd, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            if (n < 0 && errno != EAGAIN) written = input.size();  // the child stopped reading
            if (written == input.size()) {
                close(in_fd);
                in_fd = -1;
            }
        }
        int* fd_of[2] = {&out_fd, &err_fd};
        std::string* text_of[2] = {&run.out, &run.err};
        for (int i = 0; i < 2; ++i) {
            if (*fd_of[i] < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char chunk[4096];
            ssize_t n = read(*fd_of[i], chunk, sizeof chunk);
            if (n > 0) {
                text_of[i]->append(chunk, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(*fd_of[i]);
                *fd_of[i] = -1;
            }
        }
    }
    for (int fd : {in_fd, out_fd, err_fd})
        if (fd >= 0) close(fd);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
    if (WIFSIGNALED(wstatus) && !run.timed_out) run.signal = WTERMSIG(wstatus);
    return run;
}

struct Pipe {
    int read_end = -1;
    int write_end = -1;
};

Pipe make_pipe() {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    return {fds[0], fds[1]};
}

// Starts the program at `path` as run_program describes, its stack limited to `stack_limit`
// bytes unless that is 0.
Outcome start_program(const char* path, std::string_view input, int timeout_ms, long stack_limit) {
    std::signal(SIGPIPE, SIG_IGN);
    Pipe in = make_pipe(), out = make_pipe(), err = make_pipe();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in.read_end, STDIN_FILENO);
        dup2(out.write_end, STDOUT_FILENO);
        dup2(err.write_end, STDERR_FILENO);
        for (int fd : {in.read_end, in.write_end, out.read_end, out.write_end, err.read_end, err.write_end})
            close(fd);
        set_sanitizer_options();
        if (stack_limit > 0 && program_wrapper() == nullptr) {
            rlimit stack{};
            getrlimit(RLIMIT_STACK, &stack);
            stack.rlim_cur = static_cast<rlim_t>(stack_limit);
            setrlimit(RLIMIT_STACK, &stack);
        }
        exec_program(path);
        std::fprintf(stderr, "cannot start %s: %s\n", path, std::strerror(errno));
        _exit(127);
    }
    close(in.read_end);
    close(out.write_end);
    close(err.write_end);
    return collect(pid, in.write_end, input, out.read_end, err.read_end, time_limit_ms(timeout_ms));
}

}  // namespace

Outcome run_program(const char* path, std::string_view input, int timeout_ms) {
    return start_program(path, input, timeout_ms, 0);
}

Outcome run_program_on_a_small_stack(const char* path, std::string_view input, int timeout_ms) {
    return start_program(path, input, timeout_ms, kSmallStack);
}

std::string capture_output(const std::function<void()>& fn, std::string_view input) {
    std::fflush(stdout);
    int saved_out = dup(STDOUT_FILENO);
    int saved_in = dup(STDIN_FILENO);
    int out_fd = file_with("");
    int in_fd = file_with(input);
    dup2(out_fd, STDOUT_FILENO);
    dup2(in_fd, STDIN_FILENO);
    close(in_fd);
    jaryo_purge(stdin);
    std::clearerr(stdin);

    fn();

    std::fflush(stdout);
    dup2(saved_out, STDOUT_FILENO);
    dup2(saved_in, STDIN_FILENO);
    close(saved_out);
    close(saved_in);
    jaryo_purge(stdin);  // nothing read ahead from the test's input stays for later reads
    std::clearerr(stdin);

    std::string printed;
    lseek(out_fd, 0, SEEK_SET);
    char chunk[4096];
    ssize_t n;
    while ((n = read(out_fd, chunk, sizeof chunk)) > 0) printed.append(chunk, static_cast<std::size_t>(n));
    close(out_fd);
    return printed;
}

Outcome run_in_child(const std::function<void()>& fn, std::string_view input) {
    int in_fd = file_with(input);
    Pipe out = make_pipe(), err = make_pipe();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in_fd, STDIN_FILENO);
        dup2(out.write_end, STDOUT_FILENO);
        dup2(err.write_end, STDERR_FILENO);
        for (int fd : {in_fd, out.read_end, out.write_end, err.read_end, err.write_end}) close(fd);
        jaryo_purge(stdin);
        std::clearerr(stdin);
        fn();
        std::fflush(nullptr);
        _exit(kReturned);
    }
    close(in_fd);
    close(out.write_end);
    close(err.write_end);
    return collect(pid, -1, {}, out.read_end, err.read_end, time_limit_ms(30000));
}

std::string utf8_of_cp949(std::string_view cp949) {
    return jaryo::cp949::to_utf8(cp949, jaryo::cp949::Stray::escape);
}

bool cp949_of_utf8(std::string_view utf8, std::string& cp949) {
    cp949.clear();
    return jaryo::cp949::from_utf8(utf8, jaryo::cp949::Missing::refused, cp949) == utf8.size();
}

}  // namespace jaryo::test

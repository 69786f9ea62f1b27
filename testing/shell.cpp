// A shell command run for a test (see shell.h).
#include "testing/shell.h"

#include <sys/wait.h>

#include <cstdio>

namespace jaryo::test {

ShellRun run_shell(const std::string& command) {
    ShellRun run{"", -1};
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) run.out.append(chunk, n);
    const int status = pclose(pipe);
    run.status = (status != -1 && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace jaryo::test

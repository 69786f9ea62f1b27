// Test support for jaryo: a shell command run as a user types it, for the tests of the tools
// beside the programs (./run, the console bridge, the page tool). POSIX only.
#pragma once

#include <string>

namespace jaryo::test {

// What a shell command left behind.
struct ShellRun {
    std::string out;  // its standard output, byte for byte
    int status;       // its exit status, or -1 when it did not exit normally (a signal)
};

// Runs `command` with /bin/sh and returns its standard output and status. Its standard input
// and error are this process's unless the command redirects them, as it usually should.
ShellRun run_shell(const std::string& command);

}  // namespace jaryo::test

// What the page tests of the browser share: a shell command's output, and a file written whole.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// What `command` (run by the shell) prints, and whether it ended with status 0.
inline bool run_command(const std::string& command, std::string& out) {
    out.clear();
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    return pclose(pipe) == 0;
}

// Writes `bytes` into the file at `path`; a file that cannot be opened fails the test.
inline void write_text(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

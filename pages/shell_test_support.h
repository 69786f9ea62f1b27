// What the page tests of the browser share: a file written whole.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// Writes `bytes` into the file at `path`; a file that cannot be opened fails the test.
inline void write_text(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// Whole-line keyboard input into a fixed array, for the programs that read lines.
#pragma once

#include <cstddef>
#include <cstdio>

namespace jaryo {

// Reads one line from standard input into `buffer` (room for `size` bytes, at least 1) and
// drops its line break. A line longer than `size - 1` bytes is cut there and the rest of the
// line is read and discarded, so nothing is ever stored past the buffer. Returns false, with
// `buffer` empty, when input ended before any byte of a line was read.
inline bool read_line(char* buffer, std::size_t size) {
    std::size_t length = 0;
    int c = std::getchar();
    if (c == EOF) {
        buffer[0] = '\0';
        return false;
    }
    while (c != EOF && c != '\n') {
        if (length + 1 < size) buffer[length++] = static_cast<char>(c);
        c = std::getchar();  // past the buffer's room the rest of the line is read and dropped
    }
    buffer[length] = '\0';
    return true;
}

// The same for an array, whose size the compiler knows: read_line(name).
template <std::size_t N>
bool read_line(char (&buffer)[N]) {
    return read_line(buffer, N);
}

}  // namespace jaryo

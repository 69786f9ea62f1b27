// Whole-line keyboard input into a fixed array, and single keys, for the programs that read
// lines and menu choices. A line may end with LF or with CR LF, as on a Windows console.
#pragma once

#include <cctype>
#include <cstddef>
#include <cstdio>

#include "common/streams.h"

namespace jaryo {

// Reads one byte of standard input as std::getchar does, except that a CR followed by an LF
// is read as that one LF, so a line that ends with CR LF reads as one that ends with LF. A
// CR followed by anything else is returned as it is, and the byte after it is left unread.
// A failed read ends the program as read_byte (common/streams.h) says.
inline int read_char() {
    const int c = read_byte();
    if (c != '\r') return c;
    const int next = read_byte();
    if (next == '\n') return next;
    if (next != EOF) std::ungetc(next, stdin);
    return c;
}

// Reads one line from standard input into `buffer` (room for `size` bytes, at least 1) and
// drops its line break (LF or CR LF). A line longer than `size - 1` bytes is cut there and
// the rest of the line is read and discarded, so nothing is ever stored past the buffer.
// Returns false, with `buffer` empty, when input ended before any byte of a line was read.
inline bool read_line(char* buffer, std::size_t size) {
    std::size_t length = 0;
    int c = read_char();
    if (c == EOF) {
        buffer[0] = '\0';
        return false;
    }
    while (c != EOF && c != '\n') {
        if (length + 1 < size) buffer[length++] = static_cast<char>(c);
        c = read_char();  // past the buffer's room the rest of the line is read and dropped
    }
    buffer[length] = '\0';
    return true;
}

// The same for an array, whose size the compiler knows: read_line(name).
template <std::size_t N>
bool read_line(char (&buffer)[N]) {
    return read_line(buffer, N);
}

// Reads one key as scanf(" %c") does: blanks and line breaks are skipped (a CR is one of
// them), and the first other byte is stored in `key`; the byte after it is left unread.
// Returns false, leaving `key` unchanged, when input ends first. A failed read, or output
// already lost, ends the program as read_byte (common/streams.h) says.
inline bool read_key(char* key) {
    int c = read_byte();
    while (c != EOF && std::isspace(c)) c = read_byte();
    if (c == EOF) return false;
    *key = static_cast<char>(c);
    return true;
}

}  // namespace jaryo

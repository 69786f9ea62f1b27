// Copying a string into a fixed field of a record, for the modules whose nodes hold short texts.
#pragma once

#include <cstddef>

namespace jaryo {

// Copies the string `text` into `field`, an array of N bytes, as far as it fits: at most
// N - 1 bytes and the terminator. A longer text is cut after its last whole character, so a
// two-byte CP949 character (a first byte at or above 0x80) is never split in two; nothing is
// ever stored past the field.
template <std::size_t N>
void copy_text(char (&field)[N], const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0') {
        const bool two_bytes = static_cast<unsigned char>(text[length]) >= 0x80 && text[length + 1] != '\0';
        const std::size_t width = two_bytes ? 2 : 1;
        if (length + width > N - 1) break;  // the character does not fit whole
        for (std::size_t i = 0; i < width; i++) field[length + i] = text[length + i];
        length += width;
    }
    field[length] = '\0';
}

}  // namespace jaryo

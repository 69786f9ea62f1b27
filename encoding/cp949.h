// CP949, the programs' encoding, decoded into UTF-8 and encoded from it for the tools beside
// the programs: the console bridge, the lesson pages, the picture runtime and the test support.
// A byte that starts no CP949 character (0x80, 0xFF, or a lead byte whose trail byte is not
// one) is no text, and so is a UTF-8 character that CP949 lacks, or bytes that are no UTF-8;
// each caller says what stands for them. The characters are the C library's iconv's; where it
// has no CP949, every byte from 0x80 up starts no character, and CP949 holds only ASCII.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace jaryo::cp949 {

// What stands in the UTF-8 for a byte that starts no character.
enum class Stray {
    replacement,    // U+FFFD, the usual sign of bytes that were no text
    question_mark,  // '?', plain ASCII
    escape,         // \xB0: the byte's value, as a test's diff shows it
    bracketed,      // 〈B0〉: the byte's value between angle brackets, as a picture shows it
};

// The character that starts some bytes of CP949.
struct Character {
    std::size_t length;  // the bytes it takes: 1 or 2 (0 for no bytes at all)
    bool stray;          // its first byte starts no character: `utf8` holds what stands for it
    std::size_t size;    // the bytes of its UTF-8
    char utf8[12];       // its UTF-8, ended by a NUL (which a NUL byte of CP949 stays)
};

// False when this system's iconv cannot decode CP949.
bool available();

// The character at the start of `bytes`; a lead byte whose trail byte `bytes` lack is stray.
Character decode(std::string_view bytes, Stray stray);

// True when `bytes` are only the start of a character whose trail byte has not come yet: a
// stream keeps them back until it has.
bool cut_short(std::string_view bytes);

// All of `bytes` in UTF-8.
std::string to_utf8(std::string_view bytes, Stray stray);

// As many whole characters of `bytes` as fit into `out` (room for `room` bytes, at least 1),
// ended by a NUL; returns how many bytes of `bytes` they took.
std::size_t to_utf8(std::string_view bytes, Stray stray, char* out, std::size_t room);

// What stands in the CP949 for a character it lacks or for bytes that are no UTF-8.
enum class Missing {
    refused,        // nothing, and from_utf8 stops there
    question_mark,  // '?', one for each character
    dropped,        // nothing: the text goes on without it
};

// The CP949 of the character at the start of `utf8`.
struct Encoded {
    std::size_t length;  // the bytes of UTF-8 it takes: 1 to 4 (0 for no bytes at all)
    bool missing;        // CP949 lacks it (`no_utf8`: or its bytes are no UTF-8): `cp949` holds
    bool no_utf8;        // what stands for it
    std::size_t size;    // the bytes of its CP949: 0 to 2
    char cp949[3];       // its CP949, ended by a NUL
};

// The character at the start of `utf8`; a lead byte whose continuation bytes `utf8` lack is no
// UTF-8 (length 1).
Encoded encode(std::string_view utf8, Missing missing);

// True when `utf8` is only the start of a UTF-8 character whose remaining bytes have not come
// yet: a stream keeps it back until they have.
bool utf8_cut_short(std::string_view utf8);

// `utf8` in CP949, appended to `cp949`; returns the bytes of `utf8` it took: all of them, unless
// Missing::refused stopped it at a character CP949 lacks (or at bytes that are no UTF-8).
std::size_t from_utf8(std::string_view utf8, Missing missing, std::string& cp949);

}  // namespace jaryo::cp949

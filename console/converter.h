// A streaming text converter between two encodings (iconv), for the console bridge.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <string>

// What a converter writes where it cannot convert; "" drops the bytes. From CP949 they are
// UTF-8 and go out in the target's encoding as the text does (in UTF-32 a ? takes four bytes);
// from another encoding they go out as they are, ASCII being the same in CP949.
struct Replacements {
    const char* not_a_character;  // for a byte that starts no character of the source encoding
    const char* missing;          // for a whole character that the target encoding lacks
    const char* cut_off;          // for the start of a character that the stream ends inside
};

// Converts a byte stream piece by piece. A character split across two pieces is held back
// until its last byte arrives, so it comes out whole; what cannot be converted becomes what
// the replacements say, so the target never holds a stray byte.
// From CP949 the converter decodes with jaryo_encoding into UTF-8 first, and iconv takes the
// UTF-8 on to the target; from UTF-8 to CP949 jaryo_encoding alone encodes.
struct Converter {
    bool decodes_cp949;  // the source is CP949
    bool encodes_cp949;  // the source is UTF-8 and the target CP949
    iconv_t cd;          // the source (UTF-8 for CP949) to the target
    iconv_t reader;      // the same source to UTF-32: tells where a character the target lacks ends
    Replacements replacements;
    long replaced_count;  // bytes that were no character and characters the target lacked, so far
    std::string held;     // the start of a character whose remaining bytes have not arrived yet
};

// Opens a converter from encoding `from` to encoding `to` (names as iconv knows them).
// Returns false, with nothing left open, when iconv cannot convert between the two.
bool open_converter(Converter& converter, const char* from, const char* to, Replacements replacements);

// Converts the next `size` bytes of the stream and returns what is complete so far.
std::string convert(Converter& converter, const char* bytes, std::size_t size);

// Ends the stream: returns what stands for a character still held back, if any.
std::string finish(Converter& converter);

void close_converter(Converter& converter);

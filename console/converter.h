// A streaming text converter between two encodings (iconv), for the console bridge.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <string>

// Converts a byte stream piece by piece. A character split across two pieces is held back
// until its last byte arrives, so it comes out whole; a byte that is not valid in the source
// encoding is passed through unchanged, so nothing is lost or doubled.
struct Converter {
    iconv_t cd;
    std::string held;  // the start of a character whose remaining bytes have not arrived yet
};

// Opens a converter from encoding `from` to encoding `to` (names as iconv knows them).
// Returns false when iconv cannot convert between the two.
bool open_converter(Converter& converter, const char* from, const char* to);

// Converts the next `size` bytes of the stream and returns what is complete so far.
std::string convert(Converter& converter, const char* bytes, std::size_t size);

// Ends the stream: returns the bytes still held back (an unfinished character), unchanged.
std::string finish(Converter& converter);

void close_converter(Converter& converter);

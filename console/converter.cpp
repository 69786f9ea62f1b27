// A streaming text converter between two encodings (see converter.h).
#include "console/converter.h"

#include <cerrno>

bool open_converter(Converter& converter, const char* from, const char* to) {
    converter.cd = iconv_open(to, from);
    converter.held.clear();
    return converter.cd != reinterpret_cast<iconv_t>(-1);
}

std::string convert(Converter& converter, const char* bytes, std::size_t size) {
    std::string input = converter.held;
    input.append(bytes, size);
    converter.held.clear();

    std::string output;
    char* in = input.data();
    std::size_t in_left = input.size();
    while (in_left > 0) {
        char chunk[256];
        char* out = chunk;
        std::size_t out_left = sizeof chunk;
        std::size_t result = iconv(converter.cd, &in, &in_left, &out, &out_left);
        output.append(chunk, static_cast<std::size_t>(out - chunk));
        if (result != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) continue;  // the chunk is full: go on with a fresh one
        if (errno == EINVAL) {         // the piece ends inside a character: keep its start
            converter.held.assign(in, in_left);
            break;
        }
        // EILSEQ: a byte that starts no character of the source encoding goes through as it is.
        output.push_back(*in);
        ++in;
        --in_left;
        iconv(converter.cd, nullptr, nullptr, nullptr, nullptr);
    }
    return output;
}

std::string finish(Converter& converter) {
    std::string rest = converter.held;
    converter.held.clear();
    return rest;
}

void close_converter(Converter& converter) {
    iconv_close(converter.cd);
}

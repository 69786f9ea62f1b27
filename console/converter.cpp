// A streaming text converter between two encodings (see converter.h).
#include "console/converter.h"

#include <cerrno>

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// The length of the character that `bytes` start, in the source encoding; 0 when they start
// none. One UTF-32 unit of room lets the reader take exactly one character.
std::size_t character_length(Converter& converter, char* bytes, std::size_t size) {
    iconv(converter.reader, nullptr, nullptr, nullptr, nullptr);
    char unit[4];
    char* out = unit;
    std::size_t out_left = sizeof unit;
    char* in = bytes;
    std::size_t in_left = size;
    iconv(converter.reader, &in, &in_left, &out, &out_left);
    return out_left == 0 ? size - in_left : 0;
}

}  // namespace

bool open_converter(Converter& converter, const char* from, const char* to, Replacements replacements) {
    converter.cd = iconv_open(to, from);
    converter.reader = iconv_open("UTF-32LE", from);
    converter.replacements = replacements;
    converter.replaced_count = 0;
    converter.held.clear();
    if (converter.cd != kNoConverter && converter.reader != kNoConverter) return true;
    if (converter.cd != kNoConverter) iconv_close(converter.cd);
    if (converter.reader != kNoConverter) iconv_close(converter.reader);
    return false;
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
        // EILSEQ: either bytes that are no character, or a character the target lacks.
        std::size_t length = character_length(converter, in, in_left);
        output += length > 0 ? converter.replacements.missing : converter.replacements.not_a_character;
        ++converter.replaced_count;
        if (length == 0) length = 1;
        in += length;
        in_left -= length;
        iconv(converter.cd, nullptr, nullptr, nullptr, nullptr);
    }
    return output;
}

std::string finish(Converter& converter) {
    const bool cut_off = !converter.held.empty();
    converter.held.clear();
    return cut_off ? converter.replacements.cut_off : "";
}

void close_converter(Converter& converter) {
    iconv_close(converter.cd);
    iconv_close(converter.reader);
}

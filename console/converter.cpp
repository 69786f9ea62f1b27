// A streaming text converter between two encodings (see converter.h).
#include "console/converter.h"

#include <strings.h>

#include <cerrno>
#include <string_view>

#include "encoding/cp949.h"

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

// A replacement in the target's encoding (see Replacements): from CP949 through the
// converter's own iconv, whose source is then UTF-8, so that a byte order mark or a stateful
// encoding's shifts stay right. What even then cannot be converted is dropped.
std::string replacement(Converter& converter, const char* text) {
    if (!converter.decodes_cp949) return text;
    std::string input = text;
    char* in = input.data();
    std::size_t in_left = input.size();
    char written[64];
    char* out = written;
    std::size_t out_left = sizeof written;
    iconv(converter.cd, &in, &in_left, &out, &out_left);
    return std::string(written, static_cast<std::size_t>(out - written));
}

// Converts `input` with iconv; the start of a character that `input` ends inside is held back.
std::string through_iconv(Converter& converter, std::string input) {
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
        output += replacement(
            converter, length > 0 ? converter.replacements.missing : converter.replacements.not_a_character);
        ++converter.replaced_count;
        if (length == 0) length = 1;
        in += length;
        in_left -= length;
        iconv(converter.cd, nullptr, nullptr, nullptr, nullptr);
    }
    return output;
}

// Decodes `input` (CP949) and converts its characters on; a byte that starts no character
// becomes what the replacements say for it, a lead byte at the end is held back.
std::string from_cp949(Converter& converter, std::string_view input) {
    std::string output, decoded;
    while (!input.empty()) {
        if (jaryo::cp949::cut_short(input)) {
            converter.held.assign(input);
            break;
        }
        // What decode writes for a stray byte is not used: the replacements say what stands for it.
        const jaryo::cp949::Character character =
            jaryo::cp949::decode(input, jaryo::cp949::Stray::replacement);
        input.remove_prefix(character.length);
        if (!character.stray) {
            decoded.append(character.utf8, character.size);
            continue;
        }
        output += through_iconv(converter, decoded);
        decoded.clear();
        output += replacement(converter, converter.replacements.not_a_character);
        ++converter.replaced_count;
    }
    return output + through_iconv(converter, decoded);
}

// Encodes `input` (UTF-8) in CP949; a character CP949 lacks, or bytes that are no UTF-8,
// become what the replacements say for them, the start of a character at the end is held back.
std::string to_cp949(Converter& converter, std::string_view input) {
    std::string output;
    while (!input.empty()) {
        if (jaryo::cp949::utf8_cut_short(input)) {
            converter.held.assign(input);
            break;
        }
        const jaryo::cp949::Encoded character = jaryo::cp949::encode(input, jaryo::cp949::Missing::dropped);
        input.remove_prefix(character.length);
        if (!character.missing) {
            output.append(character.cp949, character.size);
            continue;
        }
        output += character.no_utf8 ? converter.replacements.not_a_character : converter.replacements.missing;
        ++converter.replaced_count;
    }
    return output;
}

}  // namespace

bool open_converter(Converter& converter, const char* from, const char* to, Replacements replacements) {
    converter.decodes_cp949 = strcasecmp(from, "CP949") == 0;
    converter.encodes_cp949 =
        strcasecmp(to, "CP949") == 0 && (strcasecmp(from, "UTF-8") == 0 || strcasecmp(from, "UTF8") == 0);
    if ((converter.decodes_cp949 || converter.encodes_cp949) && !jaryo::cp949::available()) return false;
    converter.replacements = replacements;
    converter.replaced_count = 0;
    converter.held.clear();
    if (converter.encodes_cp949) {  // jaryo_encoding alone: no iconv of its own
        converter.cd = kNoConverter;
        converter.reader = kNoConverter;
        return true;
    }
    const char* source = converter.decodes_cp949 ? "UTF-8" : from;
    converter.cd = iconv_open(to, source);
    converter.reader = iconv_open("UTF-32LE", source);
    if (converter.cd != kNoConverter && converter.reader != kNoConverter) return true;
    if (converter.cd != kNoConverter) iconv_close(converter.cd);
    if (converter.reader != kNoConverter) iconv_close(converter.reader);
    return false;
}

std::string convert(Converter& converter, const char* bytes, std::size_t size) {
    std::string input = converter.held;
    input.append(bytes, size);
    converter.held.clear();
    if (converter.encodes_cp949) return to_cp949(converter, input);
    return converter.decodes_cp949 ? from_cp949(converter, input) : through_iconv(converter, input);
}

std::string finish(Converter& converter) {
    const bool cut_off = !converter.held.empty();
    converter.held.clear();
    return cut_off ? replacement(converter, converter.replacements.cut_off) : "";
}

void close_converter(Converter& converter) {
    if (converter.cd != kNoConverter) iconv_close(converter.cd);
    if (converter.reader != kNoConverter) iconv_close(converter.reader);
}

// CP949 decoded into UTF-8 and encoded from it (see cp949.h).
#include "encoding/cp949.h"

#include <iconv.h>

#include <cstdio>
#include <cstring>

namespace jaryo::cp949 {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// The converter, opened at its first use and kept for the life of the process.
iconv_t decoder() {
    static iconv_t cd = iconv_open("UTF-8", "CP949");
    return cd;
}

// The pair at `bytes` in UTF-8 into `utf8` (room for 8 bytes); 0 when it is no character.
std::size_t decode_pair(const char* bytes, char* utf8) {
    iconv_t cd = decoder();
    if (cd == kNoConverter) return 0;
    char pair[2] = {bytes[0], bytes[1]};
    char* in = pair;
    std::size_t in_left = 2;
    char* out = utf8;
    std::size_t out_left = 7;
    const std::size_t result = iconv(cd, &in, &in_left, &out, &out_left);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    *out = '\0';
    const bool whole = result != static_cast<std::size_t>(-1) && in_left == 0;
    return whole ? static_cast<std::size_t>(out - utf8) : 0;
}

void write_stray(Stray stray, unsigned char byte, char* utf8) {
    switch (stray) {
        case Stray::replacement:
            std::memcpy(utf8, "\xEF\xBF\xBD", 4);
            break;
        case Stray::question_mark:
            std::memcpy(utf8, "?", 2);
            break;
        case Stray::escape:
            std::snprintf(utf8, 8, "\\x%02X", byte);
            break;
        case Stray::bracketed:
            std::snprintf(utf8, 12, "\xE3\x80\x88%02X\xE3\x80\x89", byte);
            break;
    }
}

bool is_lead(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

// The encoder, opened at its first use and kept for the life of the process.
iconv_t encoder() {
    static iconv_t cd = iconv_open("CP949", "UTF-8");
    return cd;
}

// The length of the UTF-8 character that `lead` starts: 2 to 4, or 0 when no character starts
// with it (a continuation byte, a lead byte of an overlong form or of one beyond U+10FFFF).
std::size_t utf8_length(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool is_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The UTF-8 character at `bytes` (`length` bytes) in CP949 into `cp949` (room for 2); 0 when
// CP949 lacks it.
std::size_t encode_character(const char* bytes, std::size_t length, char* cp949) {
    iconv_t cd = encoder();
    if (cd == kNoConverter) return 0;
    char character[4];
    std::memcpy(character, bytes, length);
    char* in = character;
    std::size_t in_left = length;
    char* out = cp949;
    std::size_t out_left = 2;
    const std::size_t result = iconv(cd, &in, &in_left, &out, &out_left);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const bool whole = result != static_cast<std::size_t>(-1) && in_left == 0;
    return whole ? static_cast<std::size_t>(out - cp949) : 0;
}

}  // namespace

bool available() {
    return decoder() != kNoConverter;
}

Character decode(std::string_view bytes, Stray stray) {
    Character character{0, false, 0, {}};
    if (bytes.empty()) return character;
    const unsigned char lead = static_cast<unsigned char>(bytes[0]);
    character.length = 1;
    if (lead < 0x80) {
        character.utf8[0] = static_cast<char>(lead);
        character.size = 1;
        return character;
    }
    if (is_lead(lead) && bytes.size() >= 2) character.size = decode_pair(bytes.data(), character.utf8);
    if (character.size > 0) {
        character.length = 2;
        return character;
    }
    character.stray = true;
    write_stray(stray, lead, character.utf8);
    character.size = std::strlen(character.utf8);
    return character;
}

bool cut_short(std::string_view bytes) {
    return bytes.size() == 1 && is_lead(static_cast<unsigned char>(bytes[0])) && available();
}

std::string to_utf8(std::string_view bytes, Stray stray) {
    std::string utf8;
    while (!bytes.empty()) {
        const Character character = decode(bytes, stray);
        utf8.append(character.utf8, character.size);
        bytes.remove_prefix(character.length);
    }
    return utf8;
}

std::size_t to_utf8(std::string_view bytes, Stray stray, char* out, std::size_t room) {
    std::size_t taken = 0, written = 0;
    while (taken < bytes.size()) {
        const Character character = decode(bytes.substr(taken), stray);
        if (written + character.size + 1 > room) break;
        std::memcpy(out + written, character.utf8, character.size);
        written += character.size;
        taken += character.length;
    }
    out[written] = '\0';
    return taken;
}

Encoded encode(std::string_view utf8, Missing missing) {
    Encoded encoded{0, false, false, 0, {}};
    if (utf8.empty()) return encoded;
    const unsigned char lead = static_cast<unsigned char>(utf8[0]);
    encoded.length = 1;
    if (lead < 0x80) {
        encoded.cp949[0] = static_cast<char>(lead);
        encoded.size = 1;
        return encoded;
    }
    std::size_t length = utf8_length(lead);
    for (std::size_t k = 1; k < length; ++k)
        if (k >= utf8.size() || !is_continuation(utf8[k])) length = 0;
    if (length > 0) {
        // The second byte's range that leaves out overlong forms, surrogates and what lies
        // beyond U+10FFFF.
        const unsigned char second = static_cast<unsigned char>(utf8[1]);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
            (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
            length = 0;
    }
    if (length > 0) {
        encoded.length = length;
        encoded.size = encode_character(utf8.data(), length, encoded.cp949);
        if (encoded.size > 0) return encoded;
    }
    encoded.missing = true;
    encoded.no_utf8 = length == 0;
    encoded.cp949[0] = '\0';
    if (missing == Missing::question_mark) {
        encoded.cp949[0] = '?';
        encoded.size = 1;
    }
    return encoded;
}

bool utf8_cut_short(std::string_view utf8) {
    const std::size_t length = utf8.empty() ? 0 : utf8_length(static_cast<unsigned char>(utf8[0]));
    if (utf8.size() >= length) return false;
    for (std::size_t k = 1; k < utf8.size(); ++k)
        if (!is_continuation(utf8[k])) return false;
    return true;
}

std::size_t from_utf8(std::string_view utf8, Missing missing, std::string& cp949) {
    std::size_t taken = 0;
    while (taken < utf8.size()) {
        const Encoded encoded = encode(utf8.substr(taken), missing);
        if (encoded.missing && missing == Missing::refused) break;
        cp949.append(encoded.cp949, encoded.size);
        taken += encoded.length;
    }
    return taken;
}

}  // namespace jaryo::cp949

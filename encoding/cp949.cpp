// CP949 decoded into UTF-8 (see cp949.h).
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

}  // namespace jaryo::cp949

// Texts in the pictures' labels: the programs' CP949 written as UTF-8, every byte visible.
#include "pictures/runtime.h"

#if !defined(__wasi__)
#include "encoding/cp949.h"
#endif

#include <cstdio>
#include <cstring>

namespace jaryo::dot {

// Copies at most room - 1 bytes of `text` and the terminator.
void copy_text(char* to, const char* text, std::size_t room) {
    std::size_t length = 0;
    if (text != nullptr) {
        while (text[length] != '\0' && length + 1 < room) length++;
        std::memcpy(to, text, length);
    }
    to[length] = '\0';
}

// --- Texts: CP949 in, UTF-8 out -------------------------------------------------------------

// `text` (CP949) in UTF-8 into `out` (room for `room` bytes); a byte that starts no CP949
// character (or a character cut short) shows as its two hex digits between angle brackets,
// 〈B0〉, so that no byte of the program's text is lost. What has no room is left out, never
// half a character.
#if !defined(__wasi__)
void to_utf8(const char* text, char* out, std::size_t room) {
    jaryo::cp949::to_utf8(text, jaryo::cp949::Stray::bracketed, out, room);
}
#else
// The browser build writes the texts in CP949 as they are (see pictures/CMakeLists.txt), as
// many whole characters as fit.
void to_utf8(const char* text, char* out, std::size_t room) {
    std::size_t length = 0;
    while (text[length] != '\0') {
        const bool pair = static_cast<unsigned char>(text[length]) >= 0x81 && text[length + 1] != '\0';
        const std::size_t size = pair ? 2 : 1;
        if (length + size >= room) break;
        length += size;
    }
    std::memcpy(out, text, length);
    out[length] = '\0';
}

#endif

namespace {

// Writes the control character `c` (below 0x20, or DEL) by its name between angle brackets,
// 〈HT〉 for a Tab, 〈LF〉 for a line feed: the letters Unicode's symbols for them (␉, ␊) show,
// which the pictures' fonts do not hold.
void write_control_name(std::FILE* out, unsigned char c) {
    static const char* const kNames[32] = {
        "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
        "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
        "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US",
    };
    std::fprintf(out, "〈%s〉", c == 0x7f ? "DEL" : kNames[c]);
}

bool is_control(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

}  // namespace

// Writes `text` (CP949) into an HTML-like label: UTF-8, with the characters that mean
// something to the label (or to Graphviz, which reads \N, \G, \L... in it) escaped and the
// control characters shown by their names, so that every byte shows and no text can break
// the file.
void write_text(std::FILE* out, const char* text) {
    char utf8[4 * 1024];
    to_utf8(text == nullptr ? "" : text, utf8, sizeof utf8);
    if (utf8[0] == '\0') {
        std::fputs(" ", out);  // an empty cell keeps its size
        return;
    }
    for (const char* c = utf8; *c != '\0'; c++) {
        switch (*c) {
            case '&':
                std::fputs("&amp;", out);
                break;
            case '<':
                std::fputs("&lt;", out);
                break;
            case '>':
                std::fputs("&gt;", out);
                break;
            case '"':
                std::fputs("&quot;", out);
                break;
            case ']':  // Graphviz 2.43 misreads a bare ] in a label
                std::fputs("&#93;", out);
                break;
            case '\\':  // an entity would not do: Graphviz reads escapes after the entities
                std::fputs("\\\\", out);
                break;
            default:
                if (is_control(*c)) {
                    write_control_name(out, static_cast<unsigned char>(*c));
                } else {
                    std::fputc(*c, out);
                }
        }
    }
}

}  // namespace jaryo::dot

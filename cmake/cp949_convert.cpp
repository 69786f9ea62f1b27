// Build tool for compilers that cannot write narrow literals as CP949 themselves (clang).
//
//   jaryo_cp949_convert SOURCE COPY
//
// Writes COPY: the UTF-8 file SOURCE with the text of every ordinary string and character
// literal ("...", '...', R"(...)") converted to code page 949, as g++ -fexec-charset=CP949
// would write it. Everything else, comments and u8"", u"", U"", L"" literals included, is
// copied byte for byte, and a #line directive on top makes the compiler's messages and the
// debugger name SOURCE and its lines. Prints SOURCE:LINE and returns 1 when a literal holds a
// character that CP949 lacks (or is not UTF-8), or a file cannot be read or written.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <iconv.h>

namespace {

struct Conversion {
    const std::string& text;  // the whole source
    const char* source;       // its path, for messages
    iconv_t to_cp949;
    std::string copy;  // what COPY will hold
    bool failed = false;
};

// The line of `text` that byte `at` lies on, counted from 1.
int line_of(const std::string& text, std::size_t at) {
    int line = 1;
    for (std::size_t i = 0; i < at; ++i) line += text[i] == '\n';
    return line;
}

bool is_word_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The identifier or number that ends just before byte `at` ("u8" in u8"x", "1" in 1'000).
std::string word_before(const std::string& text, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && is_word_char(text[start - 1])) --start;
    return text.substr(start, at - start);
}

// Appends text[from, to) to the copy in CP949. Escapes such as \xBF are ASCII and pass
// unchanged, so their values stay what they say, as with g++.
void append_in_cp949(Conversion& c, std::size_t from, std::size_t to) {
    std::string in = c.text.substr(from, to - from);
    char* in_next = in.data();
    std::size_t in_left = in.size();
    std::string out(in.size() * 2, '\0');  // a Hangul syllable: three bytes in, two out
    char* out_next = out.data();
    std::size_t out_left = out.size();
    iconv(c.to_cp949, nullptr, nullptr, nullptr, nullptr);
    if (iconv(c.to_cp949, &in_next, &in_left, &out_next, &out_left) == static_cast<std::size_t>(-1)) {
        std::size_t bad = from + static_cast<std::size_t>(in_next - in.data());
        std::fprintf(stderr, "%s:%d: error: a literal holds a character that code page 949 lacks (%s)\n",
                     c.source, line_of(c.text, bad), std::strerror(errno));
        c.failed = true;
    }
    c.copy.append(out.data(), out.size() - out_left);
}

// The end of the quoted literal that opens at `open` (the byte after its closing quote), or
// npos when the line ends first: then it was no literal (an apostrophe in an #error text).
std::size_t quoted_end(const std::string& text, std::size_t open) {
    const char quote = text[open];
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;  // the escaped character, a quote or a backslash among them
        } else if (text[i] == quote) {
            return i + 1;
        } else if (text[i] == '\n') {
            break;
        }
    }
    return std::string::npos;
}

// Copies a raw string literal whose quote is at `open` (R"tag(...)tag"), converting its text
// when `narrow`; returns the end of the literal, or npos when it is not closed.
std::size_t copy_raw(Conversion& c, std::size_t open, bool narrow) {
    const std::size_t paren = c.text.find('(', open);
    if (paren == std::string::npos) return paren;
    const std::string closing = ")" + c.text.substr(open + 1, paren - open - 1) + "\"";
    const std::size_t close = c.text.find(closing, paren + 1);
    if (close == std::string::npos) return close;
    c.copy.append(c.text, open, paren + 1 - open);
    if (narrow) {
        append_in_cp949(c, paren + 1, close);
    } else {
        c.copy.append(c.text, paren + 1, close - paren - 1);
    }
    c.copy += closing;
    return close + closing.size();
}

// Copies the literal whose quote is at `open` and returns where copying goes on. The word just
// before the quote tells its kind: u8, u, U or L a wide or Unicode literal, R (with those
// prefixes) a raw one, and after any other word an apostrophe is a digit separator (1'000).
std::size_t copy_literal(Conversion& c, std::size_t open) {
    const std::string word = word_before(c.text, open);
    const bool prefixed = word == "u8" || word == "u" || word == "U" || word == "L";
    if (c.text[open] == '"' && !word.empty() && word.back() == 'R') {
        const std::string prefix = word.substr(0, word.size() - 1);
        if (prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L") {
            const std::size_t end = copy_raw(c, open, prefix.empty());
            if (end != std::string::npos) return end;
        }
    }
    const std::size_t end = quoted_end(c.text, open);
    const bool separator = c.text[open] == '\'' && !word.empty() && !prefixed;
    if (end == std::string::npos || separator) {
        c.copy += c.text[open];
        return open + 1;
    }
    c.copy += c.text[open];
    if (prefixed) {
        c.copy.append(c.text, open + 1, end - 1 - (open + 1));
    } else {
        append_in_cp949(c, open + 1, end - 1);
    }
    c.copy += c.text[open];
    return end;
}

// Copies the comment that starts at `from` unchanged and returns its end.
std::size_t copy_comment(Conversion& c, std::size_t from) {
    std::size_t end;
    if (c.text[from + 1] == '/') {
        end = c.text.find('\n', from);
    } else {
        end = c.text.find("*/", from + 2);
        if (end != std::string::npos) end += 2;
    }
    if (end == std::string::npos) end = c.text.size();
    c.copy.append(c.text, from, end - from);
    return end;
}

// The whole source with its narrow literals in CP949.
void convert(Conversion& c) {
    std::size_t i = 0;
    while (i < c.text.size()) {
        const char ch = c.text[i];
        if (ch == '/' && i + 1 < c.text.size() && (c.text[i + 1] == '/' || c.text[i + 1] == '*')) {
            i = copy_comment(c, i);
        } else if (ch == '"' || ch == '\'') {
            i = copy_literal(c, i);
        } else {
            c.copy += ch;
            ++i;
        }
    }
}

bool read_file(const char* path, std::string& text) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    char block[4096];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

bool write_file(const char* path, const std::string& text) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

// The #line directive that names `source` as the file of the lines that follow it.
std::string line_directive(const char* source) {
    std::string directive = "#line 1 \"";
    for (const char* p = source; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '"') directive += '\\';
        directive += *p;
    }
    return directive + "\"\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE COPY\n", argv[0]);
        return 1;
    }
    std::string text;
    if (!read_file(argv[1], text)) {
        std::fprintf(stderr, "%s: cannot read: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    iconv_t to_cp949 = iconv_open("CP949", "UTF-8");
    if (to_cp949 == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "%s: this iconv cannot convert UTF-8 to CP949\n", argv[0]);
        return 1;
    }
    Conversion c{text, argv[1], to_cp949, line_directive(argv[1])};
    convert(c);
    iconv_close(to_cp949);
    if (c.failed) return 1;
    if (!write_file(argv[2], c.copy)) {
        std::fprintf(stderr, "%s: cannot write: %s\n", argv[2], std::strerror(errno));
        return 1;
    }
    return 0;
}

// Build tool for compilers that cannot write narrow literals as CP949 themselves (clang).
//
//   jaryo_cp949_convert SOURCE COPY
//
// Writes COPY: the UTF-8 file SOURCE with the text of every ordinary string and character
// literal ("...", '...', R"(...)") converted to code page 949, as g++ -fexec-charset=CP949
// would write it; a \u or \U escape in such a literal is written as the CP949 bytes of the
// character it names. Everything else, comments, u8"", u"", U"", L"" literals and the file
// names of #include and #line included, is copied byte for byte, and a #line directive on top
// (after a UTF-8 byte order mark, which stays first) makes the compiler's messages and the
// debugger name SOURCE and its lines. Prints SOURCE:LINE and returns 1 when a literal holds a
// character that CP949 lacks (or is not UTF-8), when a character outside ASCII stands outside
// a literal or comment (clang would write it as UTF-8 wherever it ends up, as in a macro
// argument made into a string), or when a file cannot be read or written. The work is linear
// in the size of SOURCE.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include <iconv.h>

namespace {

struct Conversion {
    const std::string& text;  // the whole source
    const char* source;       // its path, for messages
    iconv_t to_cp949;
    std::string copy;  // what COPY will hold
    bool failed = false;
    // Where the last line count stopped, so that counting lines for messages stays linear.
    std::size_t counted_to = 0;
    int line = 1;
    // For each kind of quote, the end of the last line where one was left open: every later
    // quote of that kind before it is open as well (see copy_literal).
    std::size_t open_quote_until[2] = {0, 0};
    // The closing parts ")tag\"" of raw literals that were looked for and not found: no later
    // raw literal with the same tag can be closed either.
    std::set<std::string> absent_closings = {};
};

// The line of the source that byte `at` lies on, counted from 1.
int line_of(Conversion& c, std::size_t at) {
    if (at < c.counted_to) {
        c.counted_to = 0;
        c.line = 1;
    }
    for (; c.counted_to < at; ++c.counted_to) c.line += c.text[c.counted_to] == '\n';
    return c.line;
}

// Prints "SOURCE:LINE: error: " and `message` for byte `at`, and marks the conversion failed.
void report(Conversion& c, std::size_t at, const std::string& message) {
    std::fprintf(stderr, "%s:%d: error: %s\n", c.source, line_of(c, at), message.c_str());
    c.failed = true;
}

bool is_word_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_non_ascii(char c) {
    return static_cast<unsigned char>(c) >= 0x80;
}

// The identifier or number that ends just before byte `at` ("u8" in u8"x", "1" in 1'000).
std::string word_before(const std::string& text, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && is_word_char(text[start - 1])) --start;
    return text.substr(start, at - start);
}

// Appends `utf8` to the copy in CP949 and returns true; on a character that CP949 lacks (or
// bytes that are no UTF-8) appends what came before it, sets *bad to that character's offset
// in `utf8` and returns false, with errno saying why.
bool append_in_cp949(Conversion& c, const std::string& utf8, std::size_t* bad) {
    std::string in = utf8;
    char* in_next = in.data();
    std::size_t in_left = in.size();
    std::string out(in.size() * 2, '\0');  // a Hangul syllable: three bytes in, two out
    char* out_next = out.data();
    std::size_t out_left = out.size();
    iconv(c.to_cp949, nullptr, nullptr, nullptr, nullptr);
    const bool converted =
        iconv(c.to_cp949, &in_next, &in_left, &out_next, &out_left) != static_cast<std::size_t>(-1);
    *bad = static_cast<std::size_t>(in_next - in.data());
    c.copy.append(out.data(), out.size() - out_left);
    return converted;
}

// Appends text[from, to) to the copy in CP949, reporting a character that CP949 lacks.
void append_text_in_cp949(Conversion& c, std::size_t from, std::size_t to) {
    std::size_t bad = 0;
    if (!append_in_cp949(c, c.text.substr(from, to - from), &bad)) {
        report(c, from + bad,
               std::string("a literal holds a character that code page 949 lacks (") + std::strerror(errno) +
                   ")");
    }
}

// The UTF-8 bytes of the code point `code`, which lies in 0x80-0x10FFFF.
std::string utf8_of(unsigned long code) {
    std::string bytes;
    if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    bytes += static_cast<char>(0x80 | (code & 0x3F));
    return bytes;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The character that the escape \u, \U or \u{...} at `at` (its backslash) names, in *code,
// and the end of the escape, in *after, when the escape ends before `end`. Returns false when
// the escape is malformed or names no character beyond ASCII: it is left for the compiler as
// it stands (an ASCII character is the same byte in UTF-8 and CP949).
bool universal_name(const std::string& text, std::size_t at, std::size_t end, unsigned long* code,
                    std::size_t* after) {
    std::size_t first = at + 2;
    std::size_t last;  // the end of the hex digits
    if (text[at + 1] == 'u' && first < end && text[first] == '{') {
        ++first;
        last = first;
        while (last < end && hex_value(text[last]) >= 0) ++last;  // no further than its digits
        if (last >= end || text[last] != '}' || last == first) return false;
        *after = last + 1;
    } else {
        last = first + (text[at + 1] == 'u' ? 4 : 8);
        if (last > end) return false;
        *after = last;
    }
    *code = 0;
    for (std::size_t i = first; i < last; ++i) {
        if (hex_value(text[i]) < 0 || *code > 0x10FFFF) return false;
        *code = *code * 16 + static_cast<unsigned long>(hex_value(text[i]));
    }
    return *code >= 0x80 && *code <= 0x10FFFF && !(*code >= 0xD800 && *code <= 0xDFFF);
}

// Appends the text of an ordinary literal, text[from, to), in CP949. Escapes are ASCII and
// pass unchanged, so that \xBF stays what it says, as with g++; only a \u or \U escape that
// names a character beyond ASCII becomes the CP949 bytes of that character.
void append_literal_text(Conversion& c, std::size_t from, std::size_t to) {
    std::size_t plain = from;  // the start of the text not yet appended
    for (std::size_t i = from; i + 1 < to; ++i) {
        if (c.text[i] != '\\') continue;
        const char kind = c.text[i + 1];
        unsigned long code = 0;
        std::size_t after = 0;
        if ((kind == 'u' || kind == 'U') && universal_name(c.text, i, to, &code, &after)) {
            append_text_in_cp949(c, plain, i);
            std::size_t bad = 0;
            if (!append_in_cp949(c, utf8_of(code), &bad)) {
                report(c, i,
                       "the escape " + c.text.substr(i, after - i) +
                           " names a character that code page 949 lacks");
            }
            plain = after;
            i = after - 1;
        } else if (kind == 'N' && i + 2 < to && c.text[i + 2] == '{') {
            report(c, i, "a named character escape \\N{...} would stay UTF-8: write the character itself");
            ++i;
        } else {
            ++i;  // the escaped character, a quote or a backslash among them
        }
    }
    append_text_in_cp949(c, plain, to);
}

// The end of the quoted literal that opens at `open` (the byte after its closing quote), or
// npos when the line ends first, at *stop: then it was no literal (an apostrophe in an #error
// text).
std::size_t quoted_end(const std::string& text, std::size_t open, std::size_t* stop) {
    const char quote = text[open];
    std::size_t i = open + 1;
    for (; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;  // the escaped character, a quote or a backslash among them
        } else if (text[i] == quote) {
            return i + 1;
        } else if (text[i] == '\n') {
            break;
        }
    }
    *stop = i;
    return std::string::npos;
}

// Copies a raw string literal whose quote is at `open` (R"tag(...)tag"), converting its text
// when `narrow`; returns the end of the literal, or npos when it is none: its tag is longer
// than 16 characters or holds one a tag cannot, or it is not closed.
std::size_t copy_raw(Conversion& c, std::size_t open, bool narrow) {
    std::size_t paren = open + 1;
    while (paren < c.text.size() && paren - open <= 17 &&
           std::strchr(" ()\\\t\v\f\n\"", c.text[paren]) == nullptr) {
        ++paren;
    }
    if (paren >= c.text.size() || paren - open > 17 || c.text[paren] != '(') return std::string::npos;
    const std::string closing = ")" + c.text.substr(open + 1, paren - open - 1) + "\"";
    if (c.absent_closings.count(closing) != 0) return std::string::npos;
    const std::size_t close = c.text.find(closing, paren + 1);
    if (close == std::string::npos) {
        c.absent_closings.insert(closing);  // no later raw literal with this tag is closed either
        return close;
    }
    c.copy.append(c.text, open, paren + 1 - open);
    if (narrow) {
        append_text_in_cp949(c, paren + 1, close);
    } else {
        c.copy.append(c.text, paren + 1, close - paren - 1);
    }
    c.copy += closing;
    return close + closing.size();
}

// Copies the literal whose quote is at `open` and returns where copying goes on. The word just
// before the quote tells its kind: u8, u, U or L a wide or Unicode literal, R (with those
// prefixes) a raw one, and after any other word an apostrophe is a digit separator (1'000).
//
// A quote that its line does not close is copied alone and copying goes on after it. The scan
// for its end passed every later quote of its kind on that line as an escaped character (one
// it met as a quote would have closed it), so from each of them the scan would go on the same
// way and fail too: they are copied alone without scanning again, which keeps a line of \"
// linear.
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
    const bool separator = c.text[open] == '\'' && !word.empty() && !prefixed;
    std::size_t& open_until = c.open_quote_until[c.text[open] == '"' ? 0 : 1];
    std::size_t end = std::string::npos;
    if (!separator && open >= open_until) {
        std::size_t stop = 0;
        end = quoted_end(c.text, open, &stop);
        if (end == std::string::npos) open_until = stop;
    }
    c.copy += c.text[open];
    if (end == std::string::npos) return open + 1;
    if (prefixed) {
        c.copy.append(c.text, open + 1, end - 1 - (open + 1));
    } else {
        append_literal_text(c, open + 1, end - 1);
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

// After `from`, the blanks and tabs of the line, then the file name "..." or <...> of an
// #include or #line, or __has_include(: copies them unchanged, for the name is a file's
// name, and returns where copying goes on (at `from` when no such name follows).
std::size_t copy_file_name(Conversion& c, std::size_t from, bool digits_first) {
    std::size_t i = from;
    while (i < c.text.size() &&
           (c.text[i] == ' ' || c.text[i] == '\t' || (digits_first && c.text[i] >= '0' && c.text[i] <= '9')))
        ++i;
    if (i >= c.text.size() || (c.text[i] != '"' && c.text[i] != '<')) return from;
    const char closing = c.text[i] == '"' ? '"' : '>';
    std::size_t end = i + 1;
    while (end < c.text.size() && c.text[end] != closing && c.text[end] != '\n') ++end;
    if (end >= c.text.size() || c.text[end] != closing) return from;
    c.copy.append(c.text, from, end + 1 - from);
    return end + 1;
}

// The word that starts at `from`, copied, and then the file name that follows it when it is
// the name of a directive or operator that takes one; returns where copying goes on.
std::size_t copy_word(Conversion& c, std::size_t from, bool in_directive_name) {
    std::size_t end = from;
    while (end < c.text.size() && is_word_char(c.text[end])) ++end;
    const std::string word = c.text.substr(from, end - from);
    c.copy += word;
    if (in_directive_name && (word == "include" || word == "include_next" || word == "import")) {
        return copy_file_name(c, end, false);
    }
    if (in_directive_name && word == "line") return copy_file_name(c, end, true);
    if (word == "__has_include" || word == "__has_include_next") {
        std::size_t paren = end;
        while (paren < c.text.size() && (c.text[paren] == ' ' || c.text[paren] == '\t')) ++paren;
        if (paren < c.text.size() && c.text[paren] == '(') {
            c.copy.append(c.text, end, paren + 1 - end);
            return copy_file_name(c, paren + 1, false);
        }
    }
    return end;
}

// Reports the character beyond ASCII at `at`, outside every literal and comment, and returns
// the end of its UTF-8 sequence.
std::size_t refuse_bare_character(Conversion& c, std::size_t at) {
    std::size_t end = at + 1;
    while (end < c.text.size() && (static_cast<unsigned char>(c.text[end]) & 0xC0) == 0x80) ++end;
    const std::string character = c.text.substr(at, end - at);
    report(c, at,
           character +
               " stands outside a literal or comment, where clang writes it in UTF-8 wherever it goes "
               "(as STR(" +
               character + ") makes it a string): write it inside a string literal instead");
    c.copy += character;
    return end;
}

// The whole source from `from` on, with its narrow literals in CP949.
void convert(Conversion& c, std::size_t from) {
    std::size_t i = from;
    bool line_start = true;       // only blanks since the line began: a # opens a directive
    bool directive_name = false;  // the next word names the directive
    while (i < c.text.size()) {
        const char ch = c.text[i];
        if (ch == '/' && i + 1 < c.text.size() && (c.text[i + 1] == '/' || c.text[i + 1] == '*')) {
            i = copy_comment(c, i);
            continue;
        }
        if (ch == '"' || ch == '\'') {
            i = copy_literal(c, i);
        } else if (is_word_char(ch)) {
            i = copy_word(c, i, directive_name);
        } else if (is_non_ascii(ch)) {
            i = refuse_bare_character(c, i);
        } else {
            c.copy += ch;
            ++i;
        }
        const bool blank = ch == ' ' || ch == '\t';
        directive_name = (ch == '#' && line_start) || (directive_name && blank);
        line_start = ch == '\n' || (line_start && blank);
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
    // A byte order mark must stay the file's first bytes, before the #line directive.
    const std::string bom = "\xEF\xBB\xBF";
    const std::size_t body = text.compare(0, bom.size(), bom) == 0 ? bom.size() : 0;
    Conversion c{text, argv[1], to_cp949, text.substr(0, body) + line_directive(argv[1])};
    convert(c, body);
    iconv_close(to_cp949);
    if (c.failed) return 1;
    if (!write_file(argv[2], c.copy)) {
        std::fprintf(stderr, "%s: cannot write: %s\n", argv[2], std::strerror(errno));
        return 1;
    }
    return 0;
}

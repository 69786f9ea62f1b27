// Random sessions from the programs' fuzz descriptions (see fuzz_sessions.h).
#include "robustness/fuzz_sessions.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace jaryo::fuzz {

// Turns a fuzz description into random input bytes for a program. parse_description reads the text
// into a Description, session_of picks the generator for its shape, and that one strings together
// values drawn by value_of. Every draw advances the one Random passed along, so adding, dropping
// or reordering a draw changes what a seed produces, and with it any replay. The standard leaves
// the distribution's algorithm to the library, so a seed may give another session under another
// one. `low` must not be above `high`.
int pick(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

// The draw is from 1 to 100, so 0 is never true and 100 always is; either way one draw is used up.
bool chance(Random& random, int percent) {
    return pick(random, 1, 100) <= percent;
}

namespace {

// --- Pieces of input ---------------------------------------------------------------------

// The Hangul as CP949 bytes, the programs' own: this file is compiled in UTF-8, and in the
// live pages' test the sessions are decoded for typing. 가 나 다 월 수 금 일 한 글 값:
const char* const kHangul[] = {"\xB0\xA1", "\xB3\xAA", "\xB4\xD9", "\xBF\xF9", "\xBC\xF6",
                               "\xB1\xDD", "\xC0\xCF", "\xC7\xD1", "\xB1\xDB", "\xB0\xAA"};
// apple tree zoo a 사과 나무 tree2 Apple:
const char* const kWords[] = {"apple", "tree", "zoo", "a", "\xBB\xE7\xB0\xFA", "\xB3\xAA\xB9\xAB",
                              "tree2", "Apple"};

// The bounds 0 to 9 are the ten entries of kHangul; change them together.
std::string hangul(Random& random) {
    return kHangul[pick(random, 0, 9)];
}

}  // namespace

// The length is tested before each piece and a Hangul character adds two bytes: with length 5 and
// 4 bytes written, the line can end at 6. A length of zero or less gives an empty line. No piece
// is a line break, so the result stays one line.
std::string text(Random& random, int length) {
    std::string line;
    while (static_cast<int>(line.size()) < length) {
        switch (pick(random, 0, 5)) {
            case 0:
                line += hangul(random);
                break;
            case 1:
                line += ' ';
                break;
            case 2:
                line += '\t';
                break;
            case 3:
                line += static_cast<char>('0' + pick(random, 0, 9));
                break;
            default:
                line += static_cast<char>('a' + pick(random, 0, 25));
        }
    }
    return line;
}

// The second chance applies only to the 90% left by the first, so about 10% of lines are very
// long, 18% middling and 72% at most 12 bytes, some of them empty.
int line_length(Random& random) {
    if (chance(random, 10)) return pick(random, 190, 5000);
    if (chance(random, 20)) return pick(random, 15, 60);
    return pick(random, 0, 12);
}

namespace {

std::string line_break(Random& random) {
    if (chance(random, 5)) return "\r\n";
    return "\n";
}

// Returns at least one word, so callers may look at the first without a check: an empty text gives
// one empty word, and "2:" gives "2" and "". At the last word `end` is npos and substr stops at
// the end of the text.
std::vector<std::string> words_of(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        words.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return words;
        start = end + 1;
    }
}

// The name must match exactly. On false `read` is left unset, so callers must not use it.
bool read_of(const std::string& word, Read& read) {
    const std::pair<const char*, Read> kinds[] = {
        {"number", Read::number}, {"line", Read::line}, {"key", Read::key}, {"word", Read::word}};
    for (const auto& [name, kind] : kinds) {
        if (word != name) continue;
        read = kind;
        return true;
    }
    return false;
}

std::string number(Random& random) {
    static const char* const numbers[] = {
        "0",    "1",     "-3",    "4",          "12",          "13",          "20", "33",
        "9999", "10000", "10001", "2147483647", "-2147483648", "99999999999", "+5", " 7",
        "5abc", "abc",   "0x10",  "",           "-",           "\xA3\xB1"};  // the last: １ (full width)
    if (chance(random, 30)) return std::to_string(pick(random, -100000, 100000));
    // The 22 entries match the bounds 0 to 21. They include the limits of a 32-bit int, a number
    // past them, and text that is no number or only starts as one, such as "5abc".
    return numbers[pick(random, 0, 21)];
}

std::string key(Random& random) {
    if (chance(random, 25)) return hangul(random);
    // A single byte from 0x80 up may be half of a two-byte character.
    if (chance(random, 10)) return std::string(1, static_cast<char>(pick(random, 0x80, 0xFF)));
    return std::string(1, static_cast<char>('A' + pick(random, 0, 25)));
}

std::string dictionary_word(Random& random) {
    if (chance(random, 10)) return text(random, pick(random, 19, 40));  // longer than a word's field
    if (chance(random, 5)) return "";
    return kWords[pick(random, 0, 7)];
}

std::string value_of(Read read, Random& random) {
    switch (read) {
        case Read::number:
            return number(random);
        case Read::line:
            return text(random, line_length(random));
        case Read::key:
            return key(random);
        case Read::word:
            return dictionary_word(random);
    }
    // Reached only with a value outside the enumerators; each of the four returns above.
    return "";
}

// Mostly the reads described, one line each; now and then fewer or more of them.
std::string reads_session(const std::vector<Read>& reads, Random& random) {
    // Must not be zero, since the loop takes i % described. A description that parse_description
    // accepted has at least one read, so check its result first.
    const int described = static_cast<int>(reads.size());
    // With two reads described, one run in five draws a count from 0 to 4; a fourth value then
    // wraps round to the second read (3 % 2 = 1).
    const int count = chance(random, 80) ? described : pick(random, 0, described + 2);
    std::string session;
    for (int i = 0; i < count; ++i) {
        session += value_of(reads[static_cast<std::size_t>(i % described)], random);
        // Without the break two values run together: "12" and "abc" arrive as "12abc".
        if (chance(random, 90)) session += line_break(random);
    }
    return session;
}

// A choice that the menu does not offer: a digit of none of its choices, or something else.
std::string no_choice(const Description& description, Random& random) {
    const char digit = static_cast<char>('0' + pick(random, 0, 9));
    bool offered = false;
    for (const Choice& choice : description.choices) offered = offered || choice.digit == digit;
    if (!offered && chance(random, 30)) return std::string(1, digit);
    // A key is a capital letter, a Hangul character or a byte from 0x80 up, never a digit, so it
    // cannot match a choice.
    if (description.shape == Description::Shape::key_menu) return key(random);
    return chance(random, 50) ? "x" : "12";
}

std::string key_menu_session(const Description& description, Random& random) {
    std::string session;
    const int actions = pick(random, 0, 40);
    for (int i = 0; i < actions; ++i) {
        // Zero stands for a choice not offered, and 1 to n for the entries of `choices`, hence the
        // index which - 1. The choice that quits is drawn like the others, so input may follow it.
        const int which = pick(random, 0, static_cast<int>(description.choices.size()));
        if (which == 0) {
            session += no_choice(description, random);
        } else {
            const Choice& choice = description.choices[static_cast<std::size_t>(which - 1)];
            session += choice.digit;
            for (Read read : choice.reads) {
                session += chance(random, 50) ? '\n' : ' ';
                session += value_of(read, random);
            }
        }
        // One action in ten ends with no separator, so a number "12" followed by choice 3 reads as
        // "123".
        session += chance(random, 80) ? "\n" : (chance(random, 50) ? " " : "");
    }
    return session;
}

std::string line_menu_session(const Description& description, Random& random) {
    std::string session;
    const int actions = pick(random, 0, 30);
    for (int i = 0; i < actions; ++i) {
        const int which = pick(random, 0, static_cast<int>(description.choices.size()));
        if (which == 0) {
            session += no_choice(description, random);
            session += '\n';
            continue;
        }
        const Choice& choice = description.choices[static_cast<std::size_t>(which - 1)];
        session += choice.digit;
        session += '\n';
        for (Read read : choice.reads) {
            session += value_of(read, random);
            // Every choice and value gets its own line break here, and no value contains one, so
            // lines and reads stay in step until session_of changes the end.
            session += '\n';
        }
    }
    return session;
}

}  // namespace

// Clears `description` first. On failure it keeps whatever was read before the bad word, so the
// caller should discard it.
bool parse_description(const std::string& text, Description& description, std::string& error) {
    description = {};
    std::vector<std::string> words = words_of(text, ' ');
    std::size_t first = 0;
    if (words[0] == "key-menu" || words[0] == "line-menu") {
        description.shape =
            words[0] == "key-menu" ? Description::Shape::key_menu : Description::Shape::line_menu;
        first = 1;
    }
    for (std::size_t k = first; k < words.size(); ++k) {
        if (description.shape == Description::Shape::reads) {
            Read read;
            if (!read_of(words[k], read)) return error = words[k], false;
            description.reads.push_back(read);
            continue;
        }
        std::vector<std::string> parts = words_of(words[k], ':');
        // The size is tested first because a doubled blank makes an empty word. "12" is refused
        // too: a choice is one digit.
        if (parts[0].size() != 1 || parts[0][0] < '0' || parts[0][0] > '9') return error = words[k], false;
        Choice choice{parts[0][0], {}};
        for (std::size_t p = 1; p < parts.size(); ++p) {
            Read read;
            // Reports the whole word, such as "2:wrd", rather than the part that failed.
            if (!read_of(parts[p], read)) return error = words[k], false;
            choice.reads.push_back(read);
        }
        description.choices.push_back(choice);
    }
    const bool empty = description.shape == Description::Shape::reads ? description.reads.empty()
                                                                      : description.choices.empty();
    // A menu name with no choices after it ends up here.
    if (empty) return error = "nothing to read", false;
    return true;
}

std::string session_of(const Description& description, Random& random) {
    std::string session;
    switch (description.shape) {
        case Description::Shape::reads:
            session = reads_session(description.reads, random);
            break;
        case Description::Shape::key_menu:
            session = key_menu_session(description, random);
            break;
        case Description::Shape::line_menu:
            session = line_menu_session(description, random);
            break;
    }
    // The last byte goes, whatever it is: "\r\n" keeps its "\r", and a value without a break may
    // lose half a Hangul character. A session of no reads or actions is empty, and pop_back on an
    // empty string is undefined.
    if (chance(random, 20) && !session.empty()) session.pop_back();  // no final newline
    if (chance(random, 20)) {
        // After a cut, this text joins the unfinished last line.
        session += text(random, line_length(random));
        session += '\n';
    }
    return session;
}

}  // namespace jaryo::fuzz

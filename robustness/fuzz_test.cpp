// Random input for every program that reads the keyboard: whatever arrives, each run must end
// within a second with status 0 or 1, by itself, with nothing on standard error (so no
// sanitizer report either). The runs are fixed by their seeds; a failure prints the seed and
// the input, and JARYO_FUZZ_SEED=<seed> replays that one run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "testing/program_test.h"

namespace {

using jaryo::test::ended_by_itself;
using jaryo::test::keyboard_programs;
using jaryo::test::kRegisteredPrograms;
using jaryo::test::Outcome;
using jaryo::test::program_path;
using jaryo::test::RegisteredProgram;
using jaryo::test::run_program;
using jaryo::test::run_program_on_a_small_stack;
using jaryo::test::sample_session;

using Random = std::mt19937;

int pick(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool chance(Random& random, int percent) {
    return pick(random, 1, 100) <= percent;
}

// --- Pieces of input ---------------------------------------------------------------------

const char* const kHangul[] = {"가", "나", "다", "월", "수", "금", "일", "한", "글", "값"};
const char* const kWords[] = {"apple", "tree", "zoo", "a", "사과", "나무", "tree2", "Apple"};

std::string hangul(Random& random) {
    return kHangul[pick(random, 0, 9)];
}

// A line of letters, digits, blanks, tabs and Hangul, `length` bytes or one more.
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

// A line length: mostly short, sometimes far longer than any buffer.
int line_length(Random& random) {
    if (chance(random, 10)) return pick(random, 190, 5000);
    if (chance(random, 20)) return pick(random, 15, 60);
    return pick(random, 0, 12);
}

std::string line_break(Random& random) {
    if (chance(random, 5)) return "\r\n";
    return "\n";
}

// Bytes of every kind: NUL, CR, bytes 0x80-0xFF, menu digits, long lines, no final newline.
std::string random_bytes(Random& random) {
    std::string bytes;
    const int length = chance(random, 10) ? pick(random, 200, 6000) : pick(random, 0, 80);
    for (int i = 0; i < length; ++i) {
        switch (pick(random, 0, 9)) {
            case 0:
                bytes += '\0';
                break;
            case 1:
                bytes += '\n';
                break;
            case 2:
                bytes += '\r';
                break;
            case 3:
            case 4:
                bytes += static_cast<char>(pick(random, 0x80, 0xFF));
                break;
            case 5:
            case 6:
                bytes += static_cast<char>('1' + pick(random, 0, 4));
                break;
            default:
                bytes += static_cast<char>(pick(random, 0, 255));
        }
    }
    return bytes;
}

// --- Well-formed sessions, from each program's fuzz description ---------------------------
// The registry says what a program's input is made of (FUZZ of jaryo_add_program): a sequence
// of reads, "line line", or a menu and the reads that follow each choice,
// "line-menu 1 2:word:line 3:word 5". A read is one of
//   number  a whole number on its line, often one at or past the limits of an int
//   line    a line of text, of any length
//   key     one character (a byte or a Hangul character), read as scanf(" %c") reads it
//   word    a dictionary word on its line: a few words over and over, some too long
// A key-menu reads each choice as a key (blanks and line breaks between reads), a line-menu
// reads each choice on a line of its own.

enum class Read { number, line, key, word };

struct Choice {
    char digit;
    std::vector<Read> reads;  // what the program reads after this choice
};

struct Description {
    enum class Shape { reads, key_menu, line_menu } shape = Shape::reads;
    std::vector<Read> reads;      // Shape::reads
    std::vector<Choice> choices;  // the menus
};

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

// Reads a fuzz description; false with the word it cannot read in `error`.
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
        if (parts[0].size() != 1 || parts[0][0] < '0' || parts[0][0] > '9') return error = words[k], false;
        Choice choice{parts[0][0], {}};
        for (std::size_t p = 1; p < parts.size(); ++p) {
            Read read;
            if (!read_of(parts[p], read)) return error = words[k], false;
            choice.reads.push_back(read);
        }
        description.choices.push_back(choice);
    }
    const bool empty = description.shape == Description::Shape::reads ? description.reads.empty()
                                                                      : description.choices.empty();
    if (empty) return error = "nothing to read", false;
    return true;
}

std::string number(Random& random) {
    static const char* const numbers[] = {
        "0",    "1",     "-3",    "4",          "12",          "13",          "20", "33",
        "9999", "10000", "10001", "2147483647", "-2147483648", "99999999999", "+5", " 7",
        "5abc", "abc",   "0x10",  "",           "-",           "１"};
    if (chance(random, 30)) return std::to_string(pick(random, -100000, 100000));
    return numbers[pick(random, 0, 21)];
}

std::string key(Random& random) {
    if (chance(random, 25)) return hangul(random);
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
    return "";
}

// Mostly the reads described, one line each; now and then fewer or more of them.
std::string reads_session(const std::vector<Read>& reads, Random& random) {
    const int described = static_cast<int>(reads.size());
    const int count = chance(random, 80) ? described : pick(random, 0, described + 2);
    std::string session;
    for (int i = 0; i < count; ++i) {
        session += value_of(reads[static_cast<std::size_t>(i % described)], random);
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
    if (description.shape == Description::Shape::key_menu) return key(random);
    return chance(random, 50) ? "x" : "12";
}

std::string key_menu_session(const Description& description, Random& random) {
    std::string session;
    const int actions = pick(random, 0, 40);
    for (int i = 0; i < actions; ++i) {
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
            session += '\n';
        }
    }
    return session;
}

// A well-formed session as the description says, cut short or with more input after it now
// and then.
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
    if (chance(random, 20) && !session.empty()) session.pop_back();  // no final newline
    if (chance(random, 20)) {
        session += text(random, line_length(random));
        session += '\n';
    }
    return session;
}

// --- Long sessions: trees grown from keys in order ------------------------------------------
// Keys in ascending or descending order make a search tree one chain as deep as it has keys.
// Each session is some hundreds of kilobytes: insertions in order, with searches, deletions
// and prints between them.

// bst_menu's keys are bytes: each round inserts every byte from ! up (or down) in order, with
// prints, searches and deletions of random keys between the insertions; later rounds insert
// the bytes deleted meanwhile and find the others already there.
std::string bst_long_session(Random& random, bool descending, const std::string& quit) {
    std::string keys;
    for (int key = 0x21; key <= 0xFF; ++key) {
        if (key != 0x7F) keys += static_cast<char>(key);
    }
    if (descending) keys.assign(keys.rbegin(), keys.rend());
    std::string session;
    while (session.size() < 300'000) {
        for (char key : keys) {
            session += "2 ";
            session += key;
            session += '\n';
            if (chance(random, 5)) session += "1\n";
            if (chance(random, 10)) {
                session += chance(random, 50) ? "3 " : "4 ";
                session += keys[static_cast<std::size_t>(pick(random, 0, static_cast<int>(keys.size()) - 1))];
                session += '\n';
            }
        }
    }
    return session + "1\n" + quit + "\n";
}

// word_dictionary's keys are words of five digits, 10,000 of them in order, with searches
// and deletions of random words between them (most walk far down the chain) and a print of
// the whole dictionary every 5,000 words.
std::string dictionary_long_session(Random& random, bool descending, const std::string& quit) {
    constexpr int kWordCount = 10000;
    std::string session;
    for (int i = 0; i < kWordCount; ++i) {
        const int number = 10000 + (descending ? kWordCount - 1 - i : i);
        session.append("2\n")
            .append(std::to_string(number))
            .append("\n")
            .append(text(random, pick(random, 0, 20)));
        session += '\n';
        if (chance(random, 2))
            session.append("4\n").append(std::to_string(10000 + pick(random, 0, kWordCount))).append("\n");
        if (chance(random, 2))
            session.append("3\n").append(std::to_string(10000 + pick(random, 0, kWordCount))).append("\n");
        if (i % 5000 == 4999) session += "1\n";
    }
    return session + "1\n" + quit + "\n\n";
}

// --- Running ----------------------------------------------------------------------------

// A registered program with a fuzz description, and the description as read.
struct Target {
    const char* name;
    const RegisteredProgram* program;
    Description description;
    std::string error;  // what could not be read of the description
};

// Test names and reports show a target by its name.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

// Every program of the registry that has a fuzz description (every one that reads the
// keyboard), in course order.
std::vector<Target> fuzz_targets() {
    std::vector<Target> targets;
    for (const RegisteredProgram& program : kRegisteredPrograms) {
        if (*program.fuzz == '\0') continue;
        Target target{program.name, &program, {}, {}};
        if (!parse_description(program.fuzz, target.description, target.error)) target.description = {};
        targets.push_back(target);
    }
    return targets;
}

const std::vector<Target> kTargets = fuzz_targets();

// The target called `name`; null, failing the current test, when the registry has none.
const Target* target_named(const char* name) {
    for (const Target& target : kTargets) {
        if (std::string(target.name) == name) return &target;
    }
    ADD_FAILURE() << name << " has no fuzz description in the registry";
    return nullptr;
}

// The input as C escapes, for a failure report.
std::string escaped(const std::string& input) {
    std::string shown;
    for (unsigned char c : input) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        }
    }
    return shown.size() > 2000 ? shown.substr(0, 2000) + "..." : shown;
}

// Runs the program on `input` (on a small stack if asked) and reports a failure that names
// `seed`. A run may take `timeout_ms`.
bool survives(const Target& target, const std::string& input, std::uint32_t seed, int timeout_ms = 1000,
              bool on_a_small_stack = false) {
    const Outcome run = on_a_small_stack
                            ? run_program_on_a_small_stack(program_path(target.name), input, timeout_ms)
                            : run_program(program_path(target.name), input, timeout_ms);
    const ::testing::AssertionResult ended = ended_by_itself(run, run.status == 1 ? 1 : 0);  // 0 or 1
    const bool ok = ended;
    if (!ok) {
        ADD_FAILURE() << target.name << " failed on seed " << seed << " (replay: JARYO_FUZZ_SEED=" << seed
                      << "): " << ended.message() << "\ninput (" << input.size() << " bytes): \""
                      << escaped(input) << "\"";
    }
    return ok;
}

int runs() {
    return JARYO_FUZZ_RUNS;
}

// Runs `make` for every seed from `first` on (or only the seed in JARYO_FUZZ_SEED).
template <typename Make>
void fuzz(const Target& target, std::uint32_t first, Make make) {
    if (const char* replay = std::getenv("JARYO_FUZZ_SEED")) {
        const std::uint32_t seed = static_cast<std::uint32_t>(std::strtoul(replay, nullptr, 10));
        if (seed < first || seed >= first + static_cast<std::uint32_t>(runs())) GTEST_SKIP();
        Random random(seed);
        survives(target, make(random), seed);
        return;
    }
    for (std::uint32_t seed = first; seed < first + static_cast<std::uint32_t>(runs()); ++seed) {
        Random random(seed);
        if (!survives(target, make(random), seed)) return;
    }
}

// The sample session and each session of a few fixed seeds, cut off after every byte.
void cut_everywhere(const Target& target, std::uint32_t first) {
    std::vector<std::pair<std::uint32_t, std::string>> sessions = {{0, sample_session(*target.program)}};
    for (std::uint32_t seed = first; seed < first + 4; ++seed) {
        Random random(seed);
        std::string session;
        // Sessions of several reads, but none of the long lines: cut inside a 5000-byte line,
        // every cut is alike, and thousands of runs of it only take time.
        while (session.size() < 40 || session.size() > 400) session = session_of(target.description, random);
        sessions.emplace_back(seed, session);
    }
    for (const auto& [seed, session] : sessions) {
        SCOPED_TRACE(seed == 0 ? "the sample session" : "a random session");
        for (std::size_t cut = 0; cut <= session.size(); ++cut) {
            SCOPED_TRACE(::testing::Message() << "cut after " << cut << " bytes");
            if (!survives(target, session.substr(0, cut), seed)) return;
        }
    }
}

class Fuzz : public ::testing::TestWithParam<Target> {};

TEST_P(Fuzz, RandomBytes) {
    fuzz(GetParam(), 1'000'000, random_bytes);
}

TEST_P(Fuzz, WellFormedSessions) {
    ASSERT_EQ(GetParam().error, "") << "the fuzz description does not read";
    const Description& description = GetParam().description;
    fuzz(GetParam(), 2'000'000, [&](Random& random) { return session_of(description, random); });
}

TEST_P(Fuzz, SessionsCutOffAtEveryByte) {
    ASSERT_EQ(GetParam().error, "") << "the fuzz description does not read";
    cut_everywhere(GetParam(), 3'000'000);
}

// The descriptions read, and a menu offers the choice that quits it (the registry's QUIT).
TEST(FuzzTargets, DescriptionsReadAndMenusOfferTheirQuitChoice) {
    ASSERT_FALSE(kTargets.empty());
    for (const Target& target : kTargets) {
        SCOPED_TRACE(target.name);
        EXPECT_EQ(target.error, "") << "in \"" << target.program->fuzz << "\"";
        const std::string quit = target.program->quit;
        if (quit.empty()) continue;
        bool offered = false;
        for (const Choice& choice : target.description.choices)
            offered = offered || quit == std::string(1, choice.digit);
        EXPECT_TRUE(offered) << "quits with " << quit << ", which \"" << target.program->fuzz
                             << "\" does not offer";
    }
    std::vector<std::string> targets;
    for (const Target& target : kTargets) targets.emplace_back(target.name);
    EXPECT_EQ(targets, keyboard_programs());
}

INSTANTIATE_TEST_SUITE_P(Programs, Fuzz, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& program) {
                             return std::string(program.param.name);
                         });

// The long sessions, in ascending and in descending order, on a small stack (a walk that
// recursed once per level would overflow it). They are no measure of speed: the time limit
// only stops a run that never ends.
TEST(LongSessions, TreesGrownFromKeysInOrder) {
    struct Long {
        const char* name;
        std::string (*session)(Random&, bool, const std::string&);
    };
    const Long programs[] = {{"bst_menu", bst_long_session}, {"word_dictionary", dictionary_long_session}};
    for (const Long& program : programs) {
        const Target* target = target_named(program.name);
        if (target == nullptr) continue;
        for (bool descending : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (descending ? "descending" : "ascending") << " keys");
            const std::uint32_t seed = descending ? 4'000'001 : 4'000'000;
            Random random(seed);
            survives(*target, program.session(random, descending, target->program->quit), seed, 60'000, true);
        }
    }
}

}  // namespace

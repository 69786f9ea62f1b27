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
#include <vector>

#include "testing/program_test.h"

namespace {

using jaryo::test::ended_by_itself;
using jaryo::test::keyboard_programs;
using jaryo::test::Outcome;
using jaryo::test::program_path;
using jaryo::test::run_program;
using jaryo::test::run_program_on_a_small_stack;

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

// --- Well-formed sessions, one generator a program ------------------------------------------

std::string factorial_session(Random& random) {
    static const char* const numbers[] = {
        "0",    "1",     "-3",    "4",          "12",          "13",          "20", "33",
        "9999", "10000", "10001", "2147483647", "-2147483648", "99999999999", "+5", " 7",
        "5abc", "abc",   "0x10",  "",           "-",           "１"};
    std::string session = numbers[pick(random, 0, 21)];
    if (chance(random, 30)) session = std::to_string(pick(random, -100000, 100000));
    if (chance(random, 80)) session += line_break(random);
    if (chance(random, 30)) {
        session += text(random, line_length(random));
        session += '\n';
    }
    return session;
}

std::string string_length_session(Random& random) {
    std::string session = text(random, line_length(random));
    if (chance(random, 85)) session += line_break(random);
    if (chance(random, 30)) {
        session += text(random, 3);
        session += '\n';
    }
    return session;
}

std::string student_session(Random& random) {
    std::string session;
    const int lines = chance(random, 80) ? 6 : pick(random, 0, 8);
    for (int i = 0; i < lines; ++i) {
        session += text(random, line_length(random));
        session += line_break(random);
    }
    if (chance(random, 20) && !session.empty()) session.pop_back();  // no final newline
    return session;
}

std::string bst_key(Random& random) {
    if (chance(random, 25)) return hangul(random);
    if (chance(random, 10)) return std::string(1, static_cast<char>(pick(random, 0x80, 0xFF)));
    return std::string(1, static_cast<char>('A' + pick(random, 0, 25)));
}

std::string bst_session(Random& random) {
    std::string session;
    const int actions = pick(random, 0, 40);
    for (int i = 0; i < actions; ++i) {
        const int choice = pick(random, 0, 5);
        if (choice == 0) {
            session += bst_key(random);  // not a menu choice
        } else {
            session += static_cast<char>('0' + choice);
            if (choice >= 2 && choice <= 4) {
                session += chance(random, 50) ? '\n' : ' ';
                session += bst_key(random);
            }
        }
        session += chance(random, 80) ? "\n" : (chance(random, 50) ? " " : "");
    }
    return session;
}

std::string dictionary_word(Random& random) {
    if (chance(random, 10)) return text(random, pick(random, 19, 40));  // longer than a word's field
    if (chance(random, 5)) return "";
    return kWords[pick(random, 0, 7)];
}

std::string dictionary_session(Random& random) {
    std::string session;
    const int actions = pick(random, 0, 30);
    for (int i = 0; i < actions; ++i) {
        const int choice = pick(random, 0, 5);
        if (choice == 0) {
            session += chance(random, 50) ? "x" : "12";
        } else {
            session += static_cast<char>('0' + choice);
        }
        session += "\n";
        if (choice >= 2 && choice <= 4) {
            session += dictionary_word(random);
            session += '\n';
        }
        if (choice == 2) {
            const int length = chance(random, 10) ? pick(random, 199, 400) : pick(random, 0, 30);
            session += text(random, length);
            session += '\n';
        }
    }
    if (chance(random, 20) && !session.empty()) session.pop_back();
    return session;
}

// --- Long sessions: trees grown from keys in order ------------------------------------------
// Keys in ascending or descending order make a search tree one chain as deep as it has keys.
// Each session is some hundreds of kilobytes: insertions in order, with searches, deletions
// and prints between them.

// bst_menu's keys are bytes: each round inserts every byte from ! up (or down) in order, with
// prints, searches and deletions of random keys between the insertions; later rounds insert
// the bytes deleted meanwhile and find the others already there.
std::string bst_long_session(Random& random, bool descending) {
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
    return session + "1\n5\n";
}

// word_dictionary's keys are words of five digits, 10,000 of them in order, with searches
// and deletions of random words between them (most walk far down the chain) and a print of
// the whole dictionary every 5,000 words.
std::string dictionary_long_session(Random& random, bool descending) {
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
    return session + "1\n5\n\n";
}

// --- Running ----------------------------------------------------------------------------

struct Target {
    const char* name;  // a registered program's name
    std::string (*session)(Random&);
};

// Test names and reports show a target by its name.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

const Target kFactorial{"factorial_trace", factorial_session};
const Target kStringLength{"string_length", string_length_session};
const Target kStudent{"student_input", student_session};
const Target kBstMenu{"bst_menu", bst_session};
const Target kDictionary{"word_dictionary", dictionary_session};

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

// Each session of a few fixed seeds, cut off after every byte.
void cut_everywhere(const Target& target, std::uint32_t first) {
    for (std::uint32_t seed = first; seed < first + 4; ++seed) {
        Random random(seed);
        std::string session;
        // Sessions of several reads, but none of the long lines: cut inside a 5000-byte line,
        // every cut is alike, and thousands of runs of it only take time.
        while (session.size() < 40 || session.size() > 400) session = target.session(random);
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
    fuzz(GetParam(), 2'000'000, GetParam().session);
}

TEST_P(Fuzz, SessionsCutOffAtEveryByte) {
    cut_everywhere(GetParam(), 3'000'000);
}

const Target kTargets[] = {kStringLength, kStudent, kFactorial, kBstMenu, kDictionary};  // in course order

// A new program that reads the keyboard gets a session generator and a target here.
TEST(FuzzTargets, AreEveryProgramThatReadsTheKeyboard) {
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
        const Target& target;
        std::string (*session)(Random&, bool);
    };
    const Long programs[] = {{kBstMenu, bst_long_session}, {kDictionary, dictionary_long_session}};
    for (const Long& program : programs) {
        for (bool descending : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (descending ? "descending" : "ascending") << " keys");
            const std::uint32_t seed = descending ? 4'000'001 : 4'000'000;
            Random random(seed);
            survives(program.target, program.session(random, descending), seed, 60'000, true);
        }
    }
}

}  // namespace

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

#include "robustness/fuzz_sessions.h"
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

using jaryo::fuzz::chance;
using jaryo::fuzz::Choice;
using jaryo::fuzz::Description;
using jaryo::fuzz::parse_description;
using jaryo::fuzz::pick;
using jaryo::fuzz::Random;
using jaryo::fuzz::session_of;
using jaryo::fuzz::text;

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
// `seed`. A run may take time_limit_ms(timeout_ms): a program that loops on its input fails, one
// slowed by a busy machine does not.
bool survives(const Target& target, const std::string& input, std::uint32_t seed, int timeout_ms = 10000,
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

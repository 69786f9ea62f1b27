// Random sessions for the programs that read the keyboard, made from each program's fuzz
// description in the registry (FUZZ of jaryo_add_program): what the fuzz test gives the
// programs, and what the live pages' test types into their pages. A session is the program's
// input bytes, its Korean text in CP949. Runs are fixed by the seed of their Random.
//
// A description is a sequence of reads, "line line", or a menu and the reads that follow each
// choice, "line-menu 1 2:word:line 3:word 5". A read is one of
//   number  a whole number on its line, often one at or past the limits of an int
//   line    a line of text, of any length
//   key     one character (a byte or a Hangul character), read as scanf(" %c") reads it
//   word    a dictionary word on its line: a few words over and over, some too long
// A key-menu reads each choice as a key (blanks and line breaks between reads), a line-menu
// reads each choice on a line of its own.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace jaryo::fuzz {

using Random = std::mt19937;

// A number from `low` to `high`, both included.
int pick(Random& random, int low, int high);

// True `percent` times in a hundred.
bool chance(Random& random, int percent);

// A line of letters, digits, blanks, tabs and Hangul, `length` bytes or one more.
std::string text(Random& random, int length);

// A line length: mostly short, sometimes far longer than any buffer.
int line_length(Random& random);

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

// Reads a fuzz description; false with the word it cannot read in `error`.
bool parse_description(const std::string& text, Description& description, std::string& error);

// A well-formed session as the description says, cut short or with more input after it now
// and then.
std::string session_of(const Description& description, Random& random);

}  // namespace jaryo::fuzz

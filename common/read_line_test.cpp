// The bounded line reader that string_length, student_input and word_dictionary share: what
// it keeps of each kind of line, what it leaves for the next read, and that it never writes
// past the room it is given.
#include "common/read_line.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "testing/program_test.h"

namespace {

using jaryo::read_line;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

constexpr char kUntouched = '#';

// What one read_line call made of some input.
struct LineRead {
    bool read = false;                // what read_line returned
    std::string line;                 // the string it stored
    std::string after;                // every byte of input that was left for later reads
    bool past_room_untouched = true;  // no byte beyond the `room` bytes given was written
};

// Calls read_line with `room` bytes of a larger array whose other bytes are watched.
LineRead read_with_room(std::size_t room, const std::string& input) {
    LineRead result;
    capture_output(
        [&] {
            char storage[80];
            std::memset(storage, kUntouched, sizeof storage);
            result.read = read_line(storage, room);
            result.line = std::string(storage, strnlen(storage, sizeof storage));
            for (std::size_t i = room; i < sizeof storage; i++) {
                if (storage[i] != kUntouched) result.past_room_untouched = false;
            }
            for (int c = std::getchar(); c != EOF; c = std::getchar()) result.after += static_cast<char>(c);
        },
        input);
    return result;
}

TEST(ReadLine, KeepsALineUpToItsRoomAndDropsTheRestOfIt) {
    struct Case {
        const char* what;
        std::string input;
        bool read;
        std::string line;
        std::string after;
    };
    const std::string long_line(5000, 'x');
    const Case cases[] = {
        {"a short line", "abc\nnext\n", true, "abc", "next\n"},
        {"an exact fit: room less one", "abcde\nnext\n", true, "abcde", "next\n"},
        {"one byte over", "abcdef\nnext\n", true, "abcde", "next\n"},
        {"far over", long_line + "\nnext\n", true, "xxxxx", "next\n"},
        {"an empty line", "\nnext\n", true, "", "next\n"},
        {"input ended before the line", "", false, "", ""},
        {"input ended in the middle of the line", "ab", true, "ab", ""},
        {"a long last line without a line end", "abcdefgh", true, "abcde", ""},
        {"blanks and tabs are text", " a\tb \n", true, " a\tb ", ""},
        {"two line ends: the second is the next line", "\n\n", true, "", "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LineRead result = read_with_room(6, c.input);
        EXPECT_EQ(result.read, c.read);
        EXPECT_TRUE(same_bytes(c.line, result.line));
        EXPECT_TRUE(same_bytes(c.after, result.after));
        EXPECT_TRUE(result.past_room_untouched);
    }
}

TEST(ReadLine, WithRoomForTheTerminatorOnlyReadsTheLineAndKeepsNothing) {
    const LineRead result = read_with_room(1, "abc\nnext\n");
    EXPECT_TRUE(result.read);
    EXPECT_EQ(result.line, "");
    EXPECT_EQ(result.after, "next\n");
    EXPECT_TRUE(result.past_room_untouched);
}

TEST(ReadLine, KeepsEveryByteFrom0x80To0xFFAsItCame) {
    std::string high;
    for (int byte = 0x80; byte <= 0xFF; byte++) high += static_cast<char>(byte);
    const std::string first_half = high.substr(0, 64), second_half = high.substr(64);

    LineRead result = read_with_room(65, first_half + "\n" + second_half + "\n");
    EXPECT_TRUE(same_bytes(first_half, result.line));  // none of them is taken for EOF or a line end
    EXPECT_TRUE(same_bytes(second_half + "\n", result.after));

    result = read_with_room(65, high + "\nnext\n");
    EXPECT_TRUE(same_bytes(first_half, result.line));
    EXPECT_TRUE(same_bytes("next\n", result.after));
    EXPECT_TRUE(result.past_room_untouched);
}

// Two bytes a syllable: "한글 자료" is 9 bytes, and an exact fit in 10.
TEST(ReadLine, KeepsCp949HangulByteForByte) {
    const std::string hangul = "한글 자료";
    ASSERT_EQ(hangul.size(), 9u);
    LineRead result = read_with_room(10, hangul + "\n월\n");
    EXPECT_TRUE(result.read);
    EXPECT_TRUE(same_bytes(hangul, result.line));
    EXPECT_TRUE(same_bytes("월\n", result.after));
    EXPECT_TRUE(result.past_room_untouched);

    result = read_with_room(10, "한글 자료구조\n월\n");
    EXPECT_TRUE(same_bytes(hangul, result.line));
    EXPECT_TRUE(same_bytes("월\n", result.after));
}

// The array form takes its room from the array's type.
TEST(ReadLine, ArrayFormUsesTheWholeArray) {
    struct Guarded {
        char field[4];
        char guard[4];
    };
    Guarded record;
    std::memset(&record, kUntouched, sizeof record);
    bool read = false;
    capture_output([&] { read = read_line(record.field); }, "abcdefgh\n");
    EXPECT_TRUE(read);
    EXPECT_STREQ(record.field, "abc");
    EXPECT_EQ(std::string(record.guard, 4), std::string(4, kUntouched));
}

}  // namespace

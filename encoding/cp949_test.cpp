// The CP949 decoder and encoder: every way a byte can start or fail to start a character, under
// each policy for the bytes that start none and for the characters CP949 lacks. UTF-8 source:
// the expected texts are what a user reads.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "encoding/cp949.h"

namespace {

using jaryo::cp949::Missing;
using jaryo::cp949::Stray;

TEST(Cp949, DecodesCharactersAndStandsInForBytesThatStartNone) {
    struct Case {
        const char* what;
        // Both texts are std::string because the first case holds a NUL: built with a length of 4,
        // it keeps the bytes that a plain C string would lose.
        std::string cp949;
        Stray stray;
        std::string utf8;
    };
    // Literals such as "a\xFF" "b" are split because a hex escape takes every hex digit that
    // follows it, and b is one.
    const Case cases[] = {
        {"ASCII, a NUL included", std::string("a\0b\n", 4), Stray::replacement, std::string("a\0b\n", 4)},
        {"Hangul and a pair whose trail byte is ASCII", "\xC7\xD1\xB1\xDB \x81\x41", Stray::replacement,
         "한글 갂"},
        {"0xFF, replaced",
         "a\xFF"
         "b",
         Stray::replacement, "a\uFFFDb"},
        {"0x80, as a question mark",
         "a\x80"
         "b",
         Stray::question_mark, "a?b"},
        {"0xFF, escaped",
         "a\xFF"
         "b",
         Stray::escape, "a\\xFFb"},
        {"a lead byte before a line break: the break stays", "\xC7\n\xC7\xD1", Stray::replacement,
         "\uFFFD\n한"},
        {"a lead byte before a trail byte that makes no character", "\xC9\x20", Stray::escape, "\\xC9 "},
        {"a lead byte at the end", "\xBF\xF9\xBF", Stray::question_mark, "월?"},
        {"0x80 and a lead byte at the end, bracketed as a picture shows them", "\x80\xBF\xF9\xBF",
         Stray::bracketed, "〈80〉월〈BF〉"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(jaryo::cp949::to_utf8(c.cp949, c.stray), c.utf8);
        // 64 bytes are more than the longest expected text needs, so the bounded overload takes
        // its whole input here.
        char bounded[64];
        // c_str() makes the view end at the first NUL, so the first case passes only "a" and 1
        // byte is taken; strlen measures the same prefix.
        EXPECT_EQ(jaryo::cp949::to_utf8(c.cp949.c_str(), c.stray, bounded, sizeof bounded),
                  std::strlen(c.cp949.c_str()));
        EXPECT_EQ(std::string(bounded), std::string(c.utf8.c_str()));
    }
}

TEST(Cp949, ABoundedTextHoldsWholeCharactersOnly) {
    const std::string cp949 =
        "a\xC7\xD1\xFF"
        "b";  // a, 한, a stray byte, b
    struct Case {
        std::size_t room;
        std::size_t taken;
        const char* utf8;
    };
    // The room includes the closing NUL. The characters need 1, 3, 3 and 1 bytes of UTF-8: room 4
    // holds only "a", since 1 + 3 + 1 is 5, while room 5 also fits 한 and takes 1 + 2 = 3 bytes of
    // CP949. The whole text needs 8 + 1 = 9.
    const Case cases[] = {{1, 0, ""}, {4, 1, "a"}, {5, 3, "a한"}, {8, 4, "a한\uFFFD"}, {9, 5, "a한\uFFFDb"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        char out[16];
        EXPECT_EQ(jaryo::cp949::to_utf8(cp949, Stray::replacement, out, c.room), c.taken);
        EXPECT_STREQ(out, c.utf8);
    }
}

TEST(Cp949, OnlyALoneLeadByteWaitsForItsTrail) {
    // This holds only where iconv has CP949, because cut_short also asks available().
    EXPECT_TRUE(jaryo::cp949::cut_short("\xC7"));
    EXPECT_FALSE(jaryo::cp949::cut_short("\xFF"));
    EXPECT_FALSE(jaryo::cp949::cut_short("a"));
    EXPECT_FALSE(jaryo::cp949::cut_short("\xC7\xD1"));
    EXPECT_FALSE(jaryo::cp949::cut_short(""));
}

TEST(Cp949, EncodesUtf8AndStandsInForWhatCp949Lacks) {
    struct Case {
        const char* what;
        std::string utf8;
        Missing missing;
        std::string cp949;
        // Counts bytes of UTF-8 consumed, not bytes of CP949 written: 한글 漢 갂 is four characters of
        // 3 bytes and two spaces, so 14.
        std::size_t taken;
    };
    const Case cases[] = {
        {"ASCII, a NUL included", std::string("a\0b\n", 4), Missing::refused, std::string("a\0b\n", 4), 4},
        {"Hangul, a Hanja and a pair whose trail byte is ASCII", "한글 漢 갂", Missing::refused,
         "\xC7\xD1\xB1\xDB \xF9\xD3 \x81\x41", 14},
        {"an emoji CP949 lacks: refused where it starts", "a😀b", Missing::refused, "a", 1},
        {"an emoji, as one question mark", "a😀b", Missing::question_mark, "a?b", 6},
        {"an emoji, dropped", "a😀b", Missing::dropped, "ab", 6},
        {"a continuation byte alone",
         "a\x80"
         "b",
         Missing::question_mark, "a?b", 3},
        {"a lead byte before ASCII: the ASCII stays", "\xED\n한", Missing::question_mark, "?\n\xC7\xD1", 5},
        {"an overlong slash and a surrogate are no UTF-8", "\xC0\xAF\xED\xA0\x80", Missing::dropped, "", 5},
        {"a lead byte at the end, refused", "월\xEC", Missing::refused, "\xBF\xF9", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts empty for each case because from_utf8 appends to what the string already holds.
        std::string cp949 = "";
        EXPECT_EQ(jaryo::cp949::from_utf8(c.utf8, c.missing, cp949), c.taken);
        EXPECT_EQ(cp949, c.cp949);
    }
    // Which of the two a refused character is, for a caller that says so.
    EXPECT_FALSE(jaryo::cp949::encode("😀", Missing::refused).no_utf8);
    EXPECT_TRUE(jaryo::cp949::encode("😀", Missing::refused).missing);
    EXPECT_TRUE(jaryo::cp949::encode("\xC0\xAF", Missing::refused).no_utf8);
    // Only the bad lead byte is taken, so from_utf8 goes on at the next byte and judges it by
    // itself.
    EXPECT_EQ(jaryo::cp949::encode("\xC0\xAF", Missing::refused).length, 1u);
}

TEST(Cp949, OnlyTheStartOfAUtf8CharacterWaitsForTheRest) {
    EXPECT_TRUE(jaryo::cp949::utf8_cut_short("\xED"));
    // 0xED calls for 3 bytes, and the second one here is a continuation byte, so one more may
    // still come.
    EXPECT_TRUE(jaryo::cp949::utf8_cut_short("\xED\x95"));
    EXPECT_FALSE(jaryo::cp949::utf8_cut_short("\xED\x95\x9C"));
    EXPECT_FALSE(jaryo::cp949::utf8_cut_short("\xED a"));
    // A continuation byte starts no character, so its length is 0 and there is nothing to wait
    // for.
    EXPECT_FALSE(jaryo::cp949::utf8_cut_short("\x80"));
    EXPECT_FALSE(jaryo::cp949::utf8_cut_short(""));
}

}  // namespace

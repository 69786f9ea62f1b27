// The CP949 copies that clang compiles: every kind of literal comes out as g++ writes it with
// -fexec-charset=CP949, and the copy still names this file and its lines.
#include "cmake/cp949_copy_test.h"

#include <cstring>
#include <string>
#include <string_view>

#include "testing/program_test.h"

namespace {

using jaryo::test::same_bytes;

template <typename Char, std::size_t size>
std::string bytes_of(const Char (&literal)[size]) {
    return std::string(reinterpret_cast<const char*>(literal), sizeof literal - sizeof(Char));
}

// A comment may hold what CP949 lacks (— ␍): only literals are converted.
TEST(Cp949Copy, WritesNarrowLiteralsAsCp949AndLeavesTheOthers) {
    const int thousand = 1'000;  // a digit separator is no character literal
    EXPECT_EQ(thousand, 1000);
    struct Case {
        const char* what;
        std::string literal;
        std::string_view bytes;
    };
    const Case cases[] = {
        {"string", bytes_of("월"), "\xBF\xF9"},
        {"escapes around Hangul", bytes_of("\"월\\\x41'"), "\"\xBF\xF9\\A'"},
        {"raw string", bytes_of(R"x("월")x"), "\"\xBF\xF9\""},
        {"raw string over two lines", bytes_of(R"(월
수)"),
         "\xBF\xF9\n\xBC\xF6"},
        {"after character literals", std::string{'"', '\''} + bytes_of("월"), "\"'\xBF\xF9"},
        {"escapes that name Hangul: 월 and 수", bytes_of("\uC6D4\U0000C218"), "\xBF\xF9\xBC\xF6"},
        {"an escape of ASCII", bytes_of("\u0041"), "A"},
        {"u8 string, still UTF-8", bytes_of(u8"월"), "\xEC\x9B\x94"},
        {"u8 escape, still UTF-8", bytes_of(u8"\uC6D4"), "\xEC\x9B\x94"},
        {"header", std::string(month_from_header()), "\xBF\xF9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(same_bytes(c.bytes, c.literal));
    }
    EXPECT_EQ(L"월"[0], static_cast<wchar_t>(0xC6D4));
    EXPECT_EQ(U'월', U'\xC6D4');
}

// __FILE__ and __LINE__ (and so assertions and the debugger) name the original, not the copy.
TEST(Cp949Copy, NamesTheOriginalFileAndLine) {
    EXPECT_STREQ(__FILE__, JARYO_COPY_TEST_SOURCE);
    EXPECT_EQ(__LINE__, 54);  // the number of this line in cmake/cp949_copy_test.cpp
}

}  // namespace

// The converter that makes the CP949 copies, run as the build runs it on small sources: what
// each copy holds byte for byte, and the sources it refuses with their file and line. This
// test is compiled as it is, not from a copy, so its literals are UTF-8 and the CP949 bytes
// it expects are written as escapes.
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "testing/program_test.h"
#include "testing/temp_folder.h"

namespace {

using jaryo::test::same_bytes;

struct Converted {
    int status = -1;
    std::string copy;  // what the copy holds after the #line directive (and any byte order mark)
    std::string err;
};

std::string contents_of(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        for (int c = std::getc(file); c != EOF; c = std::getc(file)) text += static_cast<char>(c);
        std::fclose(file);
    }
    return text;
}

// The folder of this test's files, made once and removed when the test program ends.
const jaryo::test::TempFolder& work_folder() {
    static const jaryo::test::TempFolder folder("jaryo-convert");
    return folder;
}

std::string source_path() {
    return work_folder() / "source.cpp";
}

// Converts `source` as the build does. The copy's first line must be the #line directive that
// names the source, after the byte order mark when the source begins with one; `copy` is the
// rest.
Converted convert(const std::string& source) {
    const std::string copy_path = work_folder() / "copy.cpp";
    const std::string err_path = work_folder() / "err.txt";
    std::remove(copy_path.c_str());
    if (std::FILE* file = std::fopen(source_path().c_str(), "wb")) {
        std::fwrite(source.data(), 1, source.size(), file);
        std::fclose(file);
    }
    const std::string command =
        "'" JARYO_CONVERT_TOOL "' '" + source_path() + "' '" + copy_path + "' 2> '" + err_path + "'";
    const int wstatus = std::system(command.c_str());
    Converted converted;
    converted.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    converted.err = contents_of(err_path);
    converted.copy = contents_of(copy_path);
    const std::string bom = "\xEF\xBB\xBF";
    const std::string directive = "#line 1 \"" + source_path() + "\"\n";
    const std::string head = (source.compare(0, bom.size(), bom) == 0 ? bom : "") + directive;
    if (converted.status == 0) {
        EXPECT_TRUE(same_bytes(head, converted.copy.substr(0, head.size())));
        converted.copy.erase(0, head.size());
    }
    return converted;
}

TEST(Cp949Convert, WritesEscapesAndTextOfNarrowLiteralsAsCp949) {
    struct Case {
        const char* what;
        std::string source;
        std::string copy;
    };
    std::string backslash_quotes;
    for (int i = 0; i < (1 << 19); ++i) backslash_quotes += "\\\"";
    const Case cases[] = {
        {"Hangul and the escapes that name it: 한 is C7 D1, 글 B1 DB", R"(s = "한\uD55C\U0000AE00\u{D55C}";)",
         "s = \"\xC7\xD1\xC7\xD1\xB1\xDB\xC7\xD1\";"},
        {"an escape of ASCII, an escaped backslash and a hex escape stay as written",
         R"(s = "\u0041\\uD55C\xC7";)", R"(s = "\u0041\\uD55C\xC7";)"},
        {"a character literal", R"(c = '\uD55C';)", "c = '\xC7\xD1';"},
        {"a raw literal has no escapes", R"x(r = R"(\uD55C 한)";)x", "r = R\"(\\uD55C \xC7\xD1)\";"},
        {"u8 and wide literals stay UTF-8", R"(u = u8"한\uD55C"; w = L"한";)",
         R"(u = u8"한\uD55C"; w = L"한";)"},
        {"comments stay UTF-8", "// 한 \\u00E9 é\n/* 한 */", "// 한 \\u00E9 é\n/* 한 */"},
        {"file names of #include, #line and __has_include stay UTF-8",
         "#include \"한글.h\"\n  #  include <한.h> // 한\n#if __has_include(\"한.h\")\n#endif\n#line 7 "
         "\"한.cpp\"\n"
         "s = \"한\";",
         "#include \"한글.h\"\n  #  include <한.h> // 한\n#if __has_include(\"한.h\")\n#endif\n#line 7 "
         "\"한.cpp\"\n"
         "s = \"\xC7\xD1\";"},
        {"a byte order mark stays first", "\xEF\xBB\xBFs = \"한\";", "s = \"\xC7\xD1\";"},
        {"an apostrophe that no literal closes, then a literal", "#error it's \"한\"\n",
         "#error it's \"\xC7\xD1\"\n"},
        {"a megabyte of \\\" on one line, in one pass", backslash_quotes, backslash_quotes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Converted converted = convert(c.source);
        EXPECT_EQ(converted.status, 0);
        EXPECT_EQ(converted.err, "");
        EXPECT_TRUE(same_bytes(c.copy, converted.copy));
    }
}

// A refused source makes no copy: the build stops at the message, which names the line.
TEST(Cp949Convert, RefusesWhatClangWouldWriteInUtf8OrCp949Lacks) {
    struct Case {
        const char* what;
        std::string source;
        std::string message;  // after "SOURCE:"
    };
    const Case cases[] = {
        {"an escape of a character that CP949 lacks", "a;\ns = \"\\u00E9\";",
         "2: error: the escape \\u00E9 names a character that code page 949 lacks\n"},
        {"a character that CP949 lacks", "s = \"é\";",
         "1: error: a literal holds a character that code page 949 lacks (" +
             std::string(std::strerror(EILSEQ)) + ")\n"},
        {"Hangul in a macro argument made into a string", "#define STR(x) #x\n\ns = STR(한);",
         "3: error: 한 stands outside a literal or comment, where clang writes it in UTF-8 wherever it goes "
         "(as "
         "STR(한) makes it a string): write it inside a string literal instead\n"},
        {"a named escape", "s = \"\\N{HANGUL SYLLABLE HAN}\";",
         "1: error: a named character escape \\N{...} would stay UTF-8: write the character itself\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Converted converted = convert(c.source);
        EXPECT_EQ(converted.status, 1);
        EXPECT_EQ(converted.err, source_path() + ":" + c.message);
        EXPECT_EQ(converted.copy, "");
    }
}

}  // namespace

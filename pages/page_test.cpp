// The page generator's pieces: CP949 decoding, HTML escaping, the steps cut from the picture
// offsets with the keys typed in each, the files a program is made of and the course's code a
// page shows of them, and inline pictures; and the decisions of the draw and page modes: the
// user's language, the keys in CP949, which files are a program's pictures, whole pictures and
// absolute paths.
// UTF-8 source: the CP949 bytes of a trace are written as hex escapes (월 = BF F9, 수 = BC F6).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pages/page.h"
#include "pages/pipeline.h"
#include "testing/temp_folder.h"

namespace {

using jaryo::test::TempFolder;

TEST(Cp949ToUtf8, DecodesHangulAndReplacesBytesThatStartNoCharacter) {
    struct Case {
        const char* bytes;
        const char* utf8;
    } cases[] = {
        {"L = (\xBF\xF9, \xBC\xF6)\n", "L = (월, 수)\n"},
        {"\x80"
         "a\xFF",
         "\uFFFD"
         "a\uFFFD"},
        {"\xBF\n", "\uFFFD\n"},  // a lead byte before a line break: the break stays
        {"a\xBF", "a\uFFFD"},    // a lead byte at the very end
        {"\xA1\x30",
         "\uFFFD"
         "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(cp949_to_utf8(c.bytes), c.utf8) << c.utf8;
}

TEST(AppendEscaped, GivesAnHtmlParserBackTheSameCharacters) {
    struct Case {
        std::string text;
        const char* html;
    } cases[] = {
        {"<b>&amp;\"'</b>", "&lt;b&gt;&amp;amp;&quot;&#39;&lt;/b&gt;"},
        {"\t[월]\n", "\t[월]\n"},
        {"a\r\nb", "a&#13;\nb"},  // a parser would turn a bare carriage return into a line break
        {"\x01\x1B[0m\x7F", "&#1;&#27;[0m&#127;"},
        {std::string("a\0b", 3), "a\uFFFDb"},
    };
    for (const Case& c : cases) {
        std::string html = "<pre>";
        append_escaped(html, c.text);
        EXPECT_EQ(html, std::string("<pre>") + c.html);
    }
}

// The offsets of one picture, as pictures.tsv gives them.
PictureMark mark(const char* number, std::size_t trace_offset, std::size_t input_offset = 0) {
    return {number, trace_offset, input_offset, "", "", 0};
}

std::string joined_text(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& step : steps) text += step.text;
    return text;
}

TEST(SplitSteps, RunsEachStepOnToTheEndOfItsPicturesLine) {
    // "a월 1 peek\nb 2\n\n": a structure printed ("a월 1") and its operation's result after it.
    const std::string trace =
        "a\xBF\xF9"
        " 1 peek\nb 2\n\n";
    struct Case {
        const char* what;
        std::vector<PictureMark> marks;
        std::vector<std::string> texts;
        std::vector<std::string> pictures;
    } cases[] = {
        {"no picture: one step", {}, {"a월 1 peek\nb 2\n\n"}, {""}},
        {"the result after the structure", {mark("01", 5)}, {"a월 1 peek\n", "b 2\n\n"}, {"01", ""}},
        {"a picture at a line's start", {mark("01", 11)}, {"a월 1 peek\n", "b 2\n\n"}, {"01", ""}},
        {"a blank rest joins the last step", {mark("01", 13)}, {"a월 1 peek\nb 2\n\n"}, {"01"}},
        {"a picture at the very end", {mark("01", 16)}, {"a월 1 peek\nb 2\n\n"}, {"01"}},
        {"a picture before any text",
         {mark("01", 0), mark("02", 11)},
         {"", "a월 1 peek\n", "b 2\n\n"},
         {"01", "02", ""}},
        {"two pictures at one moment: the last takes the line's end",
         {mark("01", 5), mark("02", 5)},
         {"a월 1", " peek\n", "b 2\n\n"},
         {"01", "02", ""}},
        {"two pictures in one line",
         {mark("01", 3), mark("02", 6)},
         {"a월", " 1 peek\n", "b 2\n\n"},
         {"01", "02", ""}},
        {"an offset inside 월 moves to its end",
         {mark("01", 2), mark("02", 2)},
         {"a월", " 1 peek\n", "b 2\n\n"},
         {"01", "02", ""}},
    };
    for (const Case& c : cases) {
        std::vector<Step> steps;
        std::string error;
        ASSERT_TRUE(split_steps(trace, "", c.marks, {}, steps, error)) << c.what << ": " << error;
        ASSERT_EQ(steps.size(), c.texts.size()) << c.what;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            EXPECT_EQ(steps[k].text, c.texts[k]) << c.what << ", step " << k + 1;
            EXPECT_EQ(steps[k].picture, c.pictures[k]) << c.what << ", step " << k + 1;
        }
        EXPECT_EQ(joined_text(steps), cp949_to_utf8(trace)) << c.what;
    }
}

// A step's text as the terminal showed it: each answer typed in after its prompt.
std::string terminal_text(const Step& step) {
    std::string text = step.text;
    for (std::size_t k = step.answers.size(); k-- > 0;) text.insert(step.answers[k].at, step.answers[k].text);
    return text;
}

TEST(SplitSteps, PutsEachAnswerAfterItsPromptAndLeavesAPromptToTheStepThatAnswersIt) {
    // A menu program's session "1, 2 K, 5" (bst_menu's kind): a picture after printing the tree
    // and one after a search; each line of input noted where it began to be read.
    const std::string trace = "menu >> [print] A B\nmenu >> key : found K\nmenu >> ";
    const std::string input = "1\n2\nK\n5\n";
    std::vector<PictureMark> marks = {mark("01", 19, 1), mark("02", 41, 5)};
    std::vector<ReadMark> reads = {{8, 0}, {28, 2}, {34, 4}, {50, 6}};
    std::vector<Step> steps;
    std::string error;
    ASSERT_TRUE(split_steps(trace, input, marks, reads, steps, error)) << error;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(terminal_text(steps[0]), "menu >> 1\n[print] A B\n");
    EXPECT_EQ(terminal_text(steps[1]), "menu >> 2\nkey : K\nfound K\n");
    EXPECT_EQ(terminal_text(steps[2]), "menu >> 5\n");
    EXPECT_EQ(steps[1].typed, "2\nK\n");
    EXPECT_EQ(joined_text(steps), trace);

    // A picture taken while the line goes on to a prompt: the prompt waits for the next step.
    ASSERT_TRUE(split_steps("A B menu >> found\n", "1\n", {mark("01", 3)}, {{12, 0}}, steps, error)) << error;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].text, "A B");
    EXPECT_EQ(terminal_text(steps[1]), " menu >> 1\nfound\n");

    // A menu program that reads next: the lines after the picture's up to the blank line before
    // its menu are that operation's last words.
    ASSERT_TRUE(split_steps("m >> [list] A\n\t[end]\n\nm >> ", "1\n5\n", {mark("01", 13, 2)},
                            {{5, 0}, {27, 2}}, steps, error))
        << error;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(terminal_text(steps[0]), "m >> 1\n[list] A\n\t[end]\n");
    EXPECT_EQ(terminal_text(steps[1]), "\nm >> 5\n");

    // Typed Hangul arrives as CP949 and shows as itself.
    ASSERT_TRUE(split_steps("name : \nok\n", "\xBF\xF9\n", {mark("01", 10, 3)}, {{7, 0}}, steps, error))
        << error;
    EXPECT_EQ(terminal_text(steps[0]), "name : 월\n\nok\n");
}

TEST(SplitSteps, WithoutNotesOfTheReadsGivesEachStepTheKeysReadDuringIt) {
    // The second picture is taken when K has been read but not the Enter after it: the keys go
    // by lines.
    const std::string input = "1\n2\nK\n1\n5\n";
    std::vector<PictureMark> marks = {mark("01", 3, 2), mark("02", 5, 5), mark("03", 7, 8)};
    std::vector<Step> steps;
    std::string error;
    ASSERT_TRUE(split_steps("abcdefg\nhi", input, marks, {}, steps, error)) << error;
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].typed, "1\n");
    EXPECT_EQ(steps[1].typed, "2\nK\n");
    EXPECT_EQ(steps[2].typed, "1\n");
    EXPECT_EQ(steps[3].typed, "5\n");  // after the last picture: the rest of the input
}

TEST(SplitSteps, RefusesOffsetsThatGoBackwardsOrPastTheEnd) {
    struct Case {
        const char* what;
        std::vector<PictureMark> marks;
    } cases[] = {
        {"output offset past the trace", {mark("01", 7)}},
        {"input offset past the input", {mark("01", 1, 3)}},
        {"output offset going back", {mark("01", 4), mark("02", 3)}},
        {"input offset going back", {mark("01", 1, 2), mark("02", 2, 1)}},
    };
    for (const Case& c : cases) {
        std::vector<Step> steps;
        std::string error;
        EXPECT_FALSE(split_steps("abcdef", "ab", c.marks, {}, steps, error)) << c.what;
        EXPECT_NE(error.find("picture 0"), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ParsePictures, ReadsTheLinesAndRefusesBrokenOnes) {
    std::vector<PictureMark> marks;
    std::string error;
    ASSERT_TRUE(parse_pictures(
        "01\t120\t3\tL = (월)\tlists/list_edit_main.cpp\t32\n02\t250\t4\t\n103\t300\t5\n", marks, error))
        << error;
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].number, "01");
    EXPECT_EQ(marks[0].trace_offset, 120u);
    EXPECT_EQ(marks[0].input_offset, 3u);
    EXPECT_EQ(marks[0].caption, "L = (월)");
    EXPECT_EQ(marks[0].source_file, "lists/list_edit_main.cpp");
    EXPECT_EQ(marks[0].source_line, 32u);
    EXPECT_EQ(marks[1].source_file, "");  // a line without the hook's place
    EXPECT_EQ(marks[1].source_line, 0u);
    EXPECT_EQ(marks[2].number, "103");
    EXPECT_EQ(marks[2].caption, "");

    for (const char* broken : {"01\t120\n", "01\t-5\t0\t\n", "01\t12x\t0\t\n", "\t1\t0\t\n"}) {
        EXPECT_FALSE(parse_pictures(broken, marks, error)) << broken;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
}

// Two lines as cmake/Jaryo.cmake writes them: every field there, "-" for a fact not had.
const char kTwoPrograms[] =
    "list_edit\tlists\twaits\ta list\t리스트\t-\t-\t-\n"
    "bst_menu\ttrees\tkeyboard\ta tree\t트리\ttrees/bst_menu_session.txt\t5\tkey-menu 1 5\n";

TEST(ParseRegistry, ReadsEightFieldsAndRefusesOtherLines) {
    std::vector<ProgramInfo> programs;
    std::string error;
    ASSERT_TRUE(parse_registry(kTwoPrograms, programs, error)) << error;
    ASSERT_EQ(programs.size(), 2u);
    const ProgramInfo& tree = *find_program(programs, "bst_menu");
    EXPECT_EQ(tree.folder, "trees");
    EXPECT_TRUE(tree.keyboard);
    EXPECT_EQ(tree.summary, "a tree");
    EXPECT_EQ(tree.summary_ko, "트리");
    EXPECT_EQ(tree.session, "trees/bst_menu_session.txt");
    EXPECT_FALSE(find_program(programs, "list_edit")->keyboard);
    EXPECT_EQ(find_program(programs, "list_edit")->session, "");
    EXPECT_EQ(find_program(programs, "list"), nullptr);

    // An unknown kind, a field missing, a field empty, a field too many: each names its line.
    for (const char* broken :
         {"bst_menu\ttrees\tkeys\ta tree\t트리\t-\t-\t-\n", "list_edit\tlists\twaits\ta list\t-\t-\t-\n",
          "list_edit\tlists\twaits\ta list\t\t-\t-\t-\n",
          "list_edit\tlists\twaits\ta list\t리스트\t-\t-\t-\t-\n"}) {
        EXPECT_FALSE(parse_registry(std::string(kTwoPrograms) + broken, programs, error)) << broken;
        EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    }
}

// A small source tree in a fresh folder, removed again at the end of the test.
struct SourceTree {
    const TempFolder folder{"jaryo-sources"};
    const std::string root = folder.path().string();
    void add(const std::string& path, const std::string& text) {
        std::size_t slash = path.find('/');
        if (slash != std::string::npos) mkdir((root + "/" + path.substr(0, slash)).c_str(), 0755);
        std::FILE* file = std::fopen((root + "/" + path).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }
};

TEST(ProgramSources, FollowsQuotedIncludesToTheirHeadersAndSourcesOnce) {
    SourceTree tree;
    tree.add("lists/show.cpp",
             "#include <cstdio>\n\n#include \"lists/list.h\"\n#include \"gen/made.h\"\n"
             "#include \"lists/show_draw.h\"\n");
    tree.add("lists/list.h",
             "#pragma once\n#include \"common/room.h\"\n#include \"pictures/hook.h\"\n"
             "#ifdef JARYO_DRAWING\n#include \"lists/stack.h\"\n#endif\n");
    tree.add("lists/show_draw.h", "#pragma once\n");  // the drawing build's: never shown
    tree.add("lists/show_draw.cpp", "#include \"lists/show_draw.h\"\n");
    tree.add("lists/stack.h", "#pragma once\n");  // included for the drawing build alone
    tree.add("pictures/hook.h", "#pragma once\n#include \"pictures/shapes.h\"\n");
    tree.add("pictures/shapes.h", "#pragma once\n");
    tree.add("lists/list.cpp", "#include \"lists/list.h\"\n  #  include \"common/room.h\"\n");
    tree.add("common/room.h", "#pragma once\n#include \"lists/list.h\"  // a cycle ends here\n");
    tree.add("lists/other.cpp", "int other;\n");  // in the folder, but not used

    std::vector<std::string> expected = {"lists/show.cpp", "lists/list.h", "lists/list.cpp", "common/room.h"};
    EXPECT_EQ(program_sources(tree.root, "lists/show.cpp", {"pictures"}), expected);
}

TEST(CourseCode, LeavesOutTheDrawingBuildsLinesAndTheBlankLinesTheyLeave) {
    struct Case {
        const char* what;
        const char* source;
        const char* shown;
    } cases[] = {
        {"the hook's include between two groups of includes, and a hook",
         "#include <cstdio>\n\n#include \"pictures/picture.h\"\n\nint main() {\n    std::printf(\"x\");\n"
         "    JARYO_PICTURE(take_picture(draw_x, &x));\n}\n",
         "#include <cstdio>\n\nint main() {\n    std::printf(\"x\");\n}\n"},
        {"a hook of several lines, with parentheses in a literal and after a comment",
         "    f();\n\n    JARYO_PICTURE(for (int i = 0; i < n; i++)  // (i)\n"
         "                      note(\")(\", ')', i));\n\n    g();\n",
         "    f();\n\n    g();\n"},
        {"a hook with a comment after it, and the hook's include alone",
         "#include \"pictures/picture.h\"\n\nvoid f() {\n    JARYO_PICTURE(depth--);  // (the call returns)\n"
         "    return;\n}\n",
         "void f() {\n    return;\n}\n"},
        {"a header-only module's include of its drawing header, nested conditions in a block",
         "struct S {};\n\n#ifdef JARYO_DRAWING\n#include \"stacks/s_draw.h\"\n#if X\nint y;\n#endif\n"
         "#endif  // JARYO_DRAWING\n\ntemplate <typename T>\nvoid push(S* s);\n",
         "struct S {};\n\ntemplate <typename T>\nvoid push(S* s);\n"},
        {"nothing to leave out: every byte stays", "int f();\r\n\n\n// JARYO_PICTURE(x) is a hook\nint g();",
         "int f();\r\n\n\n// JARYO_PICTURE(x) is a hook\nint g();"},
    };
    for (const Case& c : cases) EXPECT_EQ(course_code(c.source), c.shown) << c.what;
}

// The source section of a page: from its <details> to its end.
std::string source_section(const std::string& html) {
    std::size_t start = html.find("<details class=\"source\">");
    if (start == std::string::npos) return "";
    return html.substr(start, html.find("</details>", start) + 10 - start);
}

TEST(PageHtml, ShowsTheSourcesWithoutTheHooksAndSaysSoOnlyWhenItLeftSomethingOut) {
    PageContent page = {};
    page.program = {"show", "lists", false, "a list", "리스트", "", ""};
    page.steps.push_back({"L = ()\n", "", {}, "", ""});
    page.pictures.push_back("");
    page.sources = {
        {"lists/show_main.cpp", "int main() {\n    JARYO_PICTURE(take_picture(draw_list, &L));\n}\n"},
        {"lists/list.h", "struct L {};\n"}};
    const std::string note = "<p class=\"source-note\">그림을 그리는 데에만 쓰는 줄";
    std::string section = source_section(page_html(page));
    EXPECT_NE(section.find("<pre>\nint main() {\n}\n</pre>"), std::string::npos) << section;
    EXPECT_NE(section.find(note), std::string::npos) << section;

    page.sources = {{"lists/list.h", "struct L {};\n"}};
    section = source_section(page_html(page));
    EXPECT_NE(section.find("<pre>\nstruct L {};\n</pre>"), std::string::npos) << section;
    EXPECT_EQ(section.find("source-note"), std::string::npos) << section;
}

// Every program's page, made from this checkout as ./run --page makes it, shows nothing of the
// drawing build in its source section.
TEST(PageHtml, NoProgramsSourceSectionShowsTheDrawingBuild) {
    std::string registry;
    ASSERT_TRUE(read_file(JARYO_PROGRAMS_TSV, registry));
    std::vector<ProgramInfo> programs;
    std::string error;
    ASSERT_TRUE(parse_registry(registry, programs, error)) << error;
    ASSERT_FALSE(programs.empty());
    for (const ProgramInfo& program : programs) {
        PageContent page = {};
        page.program = program;
        page.steps.push_back({"", "", {}, "", ""});
        page.pictures.push_back("");
        const std::string main_path = program.folder + "/" + program.name + "_main.cpp";
        for (const std::string& path : program_sources(JARYO_SOURCE_DIR, main_path, {"pictures"})) {
            SourceFile file = {path, ""};
            EXPECT_TRUE(read_file(std::string(JARYO_SOURCE_DIR) + "/" + path, file.text)) << path;
            page.sources.push_back(file);
        }
        std::string section = source_section(page_html(page));
        EXPECT_NE(section.find("<h3>" + main_path + "</h3>"), std::string::npos) << program.name;
        for (const char* drawing : {"JARYO_", "draw_"}) {
            std::size_t at = section.find(drawing);
            EXPECT_EQ(at, std::string::npos)
                << program.name << " shows " << drawing << " in: "
                << section.substr(section.rfind('\n', at) + 1,
                                  section.find('\n', at) - section.rfind('\n', at));
        }
    }
}

TEST(InlineSvg, DropsThePrologAndGivesEachPictureItsOwnIds) {
    const std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
        "<!-- Generated by graphviz -->\n"
        "<svg width=\"62pt\" height=\"44pt\" viewBox=\"0 0 62 44\">\n"
        "<defs><linearGradient id=\"l_0\"/></defs>\n"
        "<g id=\"node1\" class=\"node\"><polygon fill=\"url(#l_0)\"/><use "
        "href=\"#node1\"/><text>월</text></g>\n"
        "</svg>\n";
    EXPECT_EQ(inline_svg(svg, "p01-"),
              "<svg width=\"62pt\" height=\"44pt\" viewBox=\"0 0 62 44\">\n"
              "<defs><linearGradient id=\"p01-l_0\"/></defs>\n"
              "<g id=\"p01-node1\" class=\"node\"><polygon fill=\"url(#p01-l_0)\"/><use href=\"#p01-node1\"/>"
              "<text>월</text></g>\n"
              "</svg>");
    EXPECT_EQ(inline_svg("<html>no picture</html>", "p01-"), "");
}

TEST(LanguageOf, KoreanWhenTheFirstSetOfTheThreeNamesKo) {
    struct Case {
        const char *lc_all, *lc_messages, *lang;
        Language language;
    } cases[] = {
        {nullptr, nullptr, nullptr, Language::english},
        {nullptr, nullptr, "ko_KR.UTF-8", Language::korean},
        {"", "", "ko_KR.UTF-8", Language::korean},  // empty is not set
        {"C.UTF-8", nullptr, "ko_KR.UTF-8", Language::english},
        {nullptr, "ko_KR.UTF-8", "en_US.UTF-8", Language::korean},
        {"ko_KR.CP949", "en_US.UTF-8", "en_US.UTF-8", Language::korean},
        {nullptr, nullptr, "kok_IN", Language::english},  // Konkani is not Korean
        {nullptr, nullptr, "ko", Language::korean},
        {nullptr, nullptr, "ko@euro", Language::korean},
        {nullptr, nullptr, "C", Language::english},
    };
    for (const Case& c : cases)
        EXPECT_EQ(language_of(c.lc_all, c.lc_messages, c.lang), c.language)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_messages ? c.lc_messages : "-") << " "
            << (c.lang ? c.lang : "-");
}

TEST(MessageText, FillsEachNumberedPlaceInEitherLanguage) {
    EXPECT_EQ(message_text(Language::english, Message::not_rendered, {"03", "list_edit"}),
              "./run: could not render picture 03 of list_edit.");
    EXPECT_EQ(message_text(Language::korean, Message::not_rendered, {"03", "list_edit"}),
              "./run: list_edit 프로그램의 03번 그림을 그리지 못했습니다.");
    // Every message in both tables, its places filled: no {N} is left over, none is Korean in English.
    for (int k = 0; k < static_cast<int>(Message::count); ++k) {
        for (Language language : {Language::english, Language::korean}) {
            std::string text = message_text(language, static_cast<Message>(k), {"a", "b"});
            EXPECT_EQ(text.find('{'), std::string::npos) << text;
            EXPECT_FALSE(text.empty());
            if (language == Language::english) {
                for (char c : text) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << text;
            }
        }
    }
}

TEST(KeysToCp949, ConvertsUtf8AndRefusesWhatCp949CannotHold) {
    struct Case {
        std::string typed;
        bool ok;
        std::string cp949;  // when ok
        std::size_t bad_line;
    } cases[] = {
        {"1\n수\n5\n", true, "1\n\xBC\xF6\n5\n", 0},
        {"", true, "", 0},
        {"1\n\xFF\n5\n", false, "", 2},       // no UTF-8
        {"2\n사과😀\n뜻\n", false, "", 2},     // a character CP949 lacks
        {"a\nb\nc\n\xEC\x88", false, "", 4},  // cut off in the middle of a character
        {std::string(10000, 'a') + "\n월", true, std::string(10000, 'a') + "\n\xBF\xF9", 0},
    };
    for (const Case& c : cases) {
        std::string cp949;
        std::size_t bad_line = 0;
        EXPECT_EQ(keys_to_cp949(c.typed, false, cp949, bad_line), c.ok) << c.typed.substr(0, 20);
        EXPECT_EQ(c.ok ? cp949 : std::to_string(bad_line), c.ok ? c.cp949 : std::to_string(c.bad_line))
            << c.typed.substr(0, 20);
    }
    // On a CP949 terminal the keys are the program's bytes already.
    std::string cp949;
    std::size_t bad_line = 0;
    EXPECT_TRUE(keys_to_cp949("\xBC\xF6\xFF\n", true, cp949, bad_line));
    EXPECT_EQ(cp949, "\xBC\xF6\xFF\n");
}

TEST(IsNumberedPicture, OnlyNameDashDigitsDotSvg) {
    for (const char* file : {"list_edit-01.svg", "list_edit-1.svg", "list_edit-123.svg"})
        EXPECT_TRUE(is_numbered_picture(file, "list_edit")) << file;
    for (const char* file : {"list_edit-.svg", "list_edit-01.svg.tmp", "list_edit-0a.svg", "list_edit-01.png",
                             "list_edit01.svg", "list_build-01.svg", ".list_edit-01.svg.Xy12ab", "notes.txt"})
        EXPECT_FALSE(is_numbered_picture(file, "list_edit")) << file;
}

TEST(SvgIsWhole, NeedsTheStartAndTheEndOfTheSvgElement) {
    EXPECT_TRUE(svg_is_whole("<?xml?>\n<svg width=\"1\">\n<g/>\n</svg>\n"));
    EXPECT_FALSE(svg_is_whole(""));
    EXPECT_FALSE(svg_is_whole("<?xml?>\n<svg width=\"1\">\n<g/"));  // cut off
    EXPECT_FALSE(svg_is_whole("</svg><svg"));
}

// A picture as Graphviz writes it: its graph titled "picture", a node titled with its DOT name.
const char kGraphvizSvg[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<!-- Title: picture Pages: 1 -->\n"
    "<svg width=\"300pt\" height=\"50pt\"\n viewBox=\"0.00 0.00 300.00 50.00\" "
    "xmlns=\"http://www.w3.org/2000/svg\">\n"
    "<g id=\"graph0\" class=\"graph\" transform=\"translate(4 46)\">\n<title>picture</title>\n"
    "<g id=\"node1\" class=\"node\">\n<title>n1</title>\n<text>3</text>\n</g>\n</g>\n</svg>\n";

TEST(SelfContainedSvg, SaysItsCaptionFirstAndAsItsOnlyTitleAndGrowsToHoldIt) {
    const std::string svg = self_contained_svg(kGraphvizSvg, "push 3 & <b>");
    const std::string name = "push 3 &amp; &lt;b&gt;";
    // Its accessible name: one <title>, the first thing in the <svg>, and aria-label.
    std::size_t tag_end = svg.find('>', svg.find("<svg"));
    EXPECT_EQ(svg.find("<title>"), tag_end + 2) << svg;
    EXPECT_EQ(svg.find("<title>" + name + "</title>"), tag_end + 2) << svg;
    EXPECT_EQ(svg.find("<title>", tag_end + 3), std::string::npos) << svg;  // not "picture", not "n1"
    EXPECT_NE(svg.find(" role=\"img\" aria-label=\"" + name + "\">"), std::string::npos) << svg;
    // Its first line, above the drawing, which moves down by that line.
    std::size_t caption = svg.find(">" + name + "</text>");
    ASSERT_NE(caption, std::string::npos) << svg;
    EXPECT_LT(caption, svg.find("<text>3</text>"));
    EXPECT_NE(svg.find("height=\"78.00pt\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("viewBox=\"0.00 0.00 300.00 78.00\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("width=\"300.00pt\""), std::string::npos) << svg;  // the caption fits
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");

    // A caption wider than the drawing widens the picture, the drawing centred below it.
    const std::string wide = self_contained_svg(kGraphvizSvg, std::string(40, 'x'));
    EXPECT_EQ(wide.find("width=\"300.00pt\""), std::string::npos) << wide;
    EXPECT_NE(wide.find("<g transform=\"translate("), std::string::npos) << wide;
    EXPECT_EQ(wide.find("<g transform=\"translate(0.00 "), std::string::npos) << wide;

    EXPECT_EQ(self_contained_svg("<svg width=\"1\"", "x"), "<svg width=\"1\"");  // not whole: as it is
}

TEST(StepsTable, OneLineAStepUnderItsHeading) {
    EXPECT_EQ(steps_table({{"list_edit-01.svg", "월, 수, 일 삽입", "lists/linked_list.cpp", 126},
                           {"list_edit-02.svg", "a\tb", "", 0}}),
              "step\tpicture\tcaption\tsource file\tline\n"
              "1\tlist_edit-01.svg\t월, 수, 일 삽입\tlists/linked_list.cpp\t126\n"
              "2\tlist_edit-02.svg\ta b\t\t\n");
}

TEST(AbsolutePath, JoinsARelativePathToTheCurrentFolder) {
    struct Case {
        const char *path, *absolute;
    } cases[] = {
        {"list_edit.html", "/home/me/list_edit.html"},
        {"./site/../list_edit.html", "/home/me/list_edit.html"},
        {"-pics/a.svg", "/home/me/-pics/a.svg"},
        {"/tmp//x.html", "/tmp/x.html"},
        {"../../../../x", "/x"},
    };
    for (const Case& c : cases) EXPECT_EQ(absolute_path(c.path, "/home/me"), c.absolute) << c.path;
}

}  // namespace

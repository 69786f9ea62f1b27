// The live mode of the lesson pages in headless Chromium: each program's drawing build, compiled
// to WebAssembly, runs in its page and must print there, for the same input, exactly what the
// native program prints, and draw the picture the native drawing build draws.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "encoding/cp949.h"
#include "pages/devtools.h"
#include "pages/page.h"
#include "pages/shell_test_support.h"
#include "robustness/fuzz_sessions.h"
#include "testing/program_test.h"
#include "testing/shell.h"
#include "testing/temp_folder.h"
#include "testing/tools.h"

namespace {

// The registry of this build and a folder for the tests' files.
struct LiveSite {
    jaryo::test::TempFolder temporary{"jaryo-live"};
    std::string folder = temporary.path().string();
    std::vector<ProgramInfo> programs;
    std::string error;  // why there is no registry
};

LiveSite& live_site() {
    static LiveSite site;
    static bool read = [] {
        std::string registry;
        if (!read_file(JARYO_PROGRAMS_TSV, registry))
            site.error = "cannot read " JARYO_PROGRAMS_TSV;
        else
            parse_registry(registry, site.programs, site.error);
        return true;
    }();
    (void)read;
    return site;
}

// The page of `name`, made by the page tool (as ./run --page makes it, given no keys): its path.
std::string page_of(const std::string& name) {
    const std::string page = live_site().folder + "/" + name + ".html";
    const std::string command = std::string("'") + JARYO_PAGE_TOOL + "' --page '" + JARYO_BIN_DIR + "' '" +
                                JARYO_PROGRAMS_TSV + "' '" + JARYO_SOURCE_DIR + "' '" + JARYO_CONSOLE + "' " +
                                name + " '" + page + "' < /dev/null 2>&1";
    const jaryo::test::ShellRun made = jaryo::test::run_shell(command);
    EXPECT_EQ(made.status, 0) << made.out;
    return page;
}

// The bytes of a JavaScript Uint8Array given as "1,2,3".
std::string bytes_of_list(const std::string& list) {
    std::string bytes;
    std::istringstream in(list);
    for (std::string number; std::getline(in, number, ',');)
        if (!number.empty()) bytes += static_cast<char>(std::stoi(number));
    return bytes;
}

// The lines of a sample session (UTF-8 text, one answer a line).
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The last picture the native drawing build takes for `input`: its DOT (UTF-8) and caption;
// both empty when it takes none.
struct NativePicture {
    std::string dot;
    std::string caption;
};
NativePicture native_last_picture(const std::string& name, const std::string& input,
                                  const std::string& folder) {
    write_text(folder + "/input", input);
    const std::string pictures = folder + "/pictures-" + name;
    const std::string last =
        jaryo::test::run_shell("rm -rf '" + pictures + "' && mkdir '" + pictures + "' && JARYO_PICTURES='" +
                               pictures + "' '" + JARYO_BIN_DIR + "/draw/" + name + "' < '" + folder +
                               "/input' > /dev/null 2>&1; ls '" + pictures +
                               "' | grep '\\.dot$' | sort -V | tail -n 1")
            .out;
    NativePicture picture;
    if (last.empty() || !read_file(pictures + "/" + last.substr(0, last.find('\n')), picture.dot)) return {};
    std::string list;
    read_file(pictures + "/pictures.tsv", list);
    // Each line: number, trace offset, input offset, caption, and the hook's file and line.
    for (const std::string& line : lines_of(list)) {
        const std::size_t caption = line.find('\t', line.find('\t', line.find('\t') + 1) + 1) + 1;
        picture.caption = line.substr(caption, line.find('\t', caption) - caption);
    }
    return picture;
}

// What a picture Graphviz drew shows, one line for each node and arrow: its class (the mark's
// colour), its title (the node's name, or the ends of the arrow) and its texts.
const char kPictureShown[] =
    "function(svg){return svg?Array.from(svg.querySelectorAll('g.node, g.edge')).map(function(g){"
    "return g.getAttribute('class')+' '+g.querySelector('title').textContent+' '+"
    "Array.from(g.querySelectorAll('text')).map(function(t){return "
    "t.textContent;}).join('|');}).join('\\n'):'';}";

// One browser on one live page.
struct LivePage {
    Browser browser = {};
    std::string error;
    explicit LivePage(const std::string& name, int width = 1280, int height = 900) {
        if (!start_browser(browser, width, height, error)) {
            ADD_FAILURE() << "Chromium: " << error;
            return;
        }
        EXPECT_TRUE(load_page(browser, "file://" + page_of(name), error)) << error;
        // The page stops a run after a few seconds; a busy machine may need longer for a long
        // session, so the tests give every run a minute (scaled), but for the one that is stopped.
        eval("jaryoLive.timeLimit = " + std::to_string(jaryo::test::time_limit_ms(60000) / 1000) + ", 'ok'");
        eval(
            "document.getElementById('live-start').click(), new Promise(function(done){"
            "(function wait(){ if (document.getElementById('live').lastOutput) done(); else setTimeout(wait, "
            "10); })();"
            "})");
    }
    ~LivePage() { stop_browser(browser); }
    std::string eval(const std::string& expression) {
        std::string value = evaluate(browser, expression, error);
        EXPECT_EQ(error, "") << expression;
        error.clear();
        return value;
    }
    // Answers with `line` as the field's Enter does, and waits for the picture.
    void answer(const std::string& line) {
        eval("(function(){var i=document.getElementById('live-input');i.value=" + json_quote(line) +
             ";document.getElementById('live-form').requestSubmit();"
             "return document.getElementById('live').drawn.then(function(){return 'ok';});})()");
    }
    std::string state() { return eval("document.getElementById('live-state').textContent"); }
    bool ended() { return state().find("끝났습니다") != std::string::npos; }
    std::string output() {
        return bytes_of_list(eval("Array.from(document.getElementById('live').lastOutput).join(',')"));
    }
    std::string input() {
        return bytes_of_list(eval("Array.from(document.getElementById('live').lastInput).join(',')"));
    }
    // The live picture as kPictureShown reads it.
    std::string picture() {
        return eval(std::string("(") + kPictureShown + ")(document.querySelector('#live-picture svg'))");
    }
    // The native drawing build's picture, drawn by the page's Graphviz, as kPictureShown reads it.
    std::string drawn(const NativePicture& native) {
        if (native.dot.empty()) return "";
        return eval("Viz.instance().then(function(viz){return (" + std::string(kPictureShown) +
                    ")(viz.renderSVGElement(" + json_quote(native.dot) + "));})");
    }
    std::string caption() { return eval("document.getElementById('live-caption').textContent"); }
    // The text of live-output without its <kbd> elements, and the decoded output: the same.
    void expect_the_output_around_the_answers() {
        EXPECT_EQ(
            eval("(function(){var o=document.getElementById('live-output').cloneNode(true);"
                 "o.querySelectorAll('kbd').forEach(function(k){k.remove();});return o.textContent;})()"),
            eval("jaryoLive.decode(document.getElementById('live').lastOutput)"));
    }
};

// The native program's output for `input`.
std::string native_output(const std::string& name, const std::string& input, const std::string& folder) {
    write_text(folder + "/native-input", input);
    return jaryo::test::run_shell("'" + std::string(JARYO_BIN_DIR) + "/" + name + "' < '" + folder +
                                  "/native-input' 2>/dev/null")
        .out;
}

// The programs whose traces print what the platform decides: addresses, and the size of long.
// The page's build is 32-bit WASI (pointers and long of 4 bytes, as on Windows), so only their
// numbers differ from the native program's; the node tests of the wasm build check those.
bool prints_the_platform(const std::string& name) {
    for (const char* program : {"type_sizes", "string_pointers", "pointer_basics", "pointer_to_pointer",
                                "sales_1d", "sales_2d", "sales_3d"})
        if (name == program) return true;
    return false;
}

// `trace` with each run of digits as one '#'.
std::string without_numbers(const std::string& trace) {
    std::string text;
    for (std::size_t at = 0; at < trace.size(); ++at) {
        const bool digit = trace[at] >= '0' && trace[at] <= '9';
        if (!digit)
            text += trace[at];
        else if (text.empty() || text.back() != '#')
            text += '#';
    }
    return text;
}

// The tool the live pages' tests need beside the build (the native pictures are drawn by the
// page's own Graphviz).
#define JARYO_SKIP_WITHOUT_THE_BROWSER() \
    JARYO_SKIP_WITHOUT(!find_chromium().empty(), "chromium (Debian: apt-get install chromium)")

class LivePages : public ::testing::TestWithParam<std::string> {};

// Each program, given its sample session (or Enter at each wait), prints in its page exactly
// what the native program prints for the same bytes, each answer after its prompt, and shows
// last the native drawing build's last picture: its nodes and arrows, their marks and texts,
// and its caption.
TEST_P(LivePages, PrintAndDrawWhatTheNativeProgramDoes) {
    JARYO_SKIP_WITHOUT_THE_BROWSER();
    LiveSite& site = live_site();
    ASSERT_EQ(site.error, "");
    const ProgramInfo* program = find_program(site.programs, GetParam());
    ASSERT_NE(program, nullptr);
    LivePage page(program->name);
    if (program->keyboard) {
        std::string session;
        ASSERT_TRUE(read_file(std::string(JARYO_SOURCE_DIR) + "/" + program->session, session));
        for (const std::string& line : lines_of(session))
            if (!page.ended()) page.answer(line);
    } else {
        for (int wait = 0; wait < 64 && !page.ended(); ++wait) page.answer("");
    }
    EXPECT_TRUE(page.ended()) << page.state();
    const std::string input = page.input();
    if (prints_the_platform(program->name)) {
        EXPECT_EQ(without_numbers(page.output()),
                  without_numbers(native_output(program->name, input, site.folder)));
    } else {
        EXPECT_EQ(page.output(), native_output(program->name, input, site.folder));
    }
    const NativePicture native = native_last_picture(program->name, input, site.folder);
    if (prints_the_platform(program->name))
        EXPECT_EQ(without_numbers(page.picture()), without_numbers(page.drawn(native)));
    else
        EXPECT_EQ(page.picture(), page.drawn(native));
    EXPECT_EQ(page.caption(), native.caption);
    page.expect_the_output_around_the_answers();
    EXPECT_TRUE(page_errors(page.browser).empty()) << page_errors(page.browser).front();
}

std::vector<std::string> registered_names() {
    std::vector<std::string> names;
    for (const ProgramInfo& program : live_site().programs) names.push_back(program.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Every, LivePages, ::testing::ValuesIn(registered_names()),
                         [](const ::testing::TestParamInfo<std::string>& row) { return row.param; });

// The files the drawing build of `name` writes into a fresh folder `pictures` for `input`, by
// name: the native one, or its browser build (the page's module) run under Node's WASI as the
// page runs it, its files decoded as the page decodes a picture (CP949, a stray byte as 〈B0〉).
std::map<std::string, std::string> files_drawn(const std::string& name, const std::string& input,
                                               bool browser, const std::string& pictures) {
    const std::string folder = live_site().folder;
    write_text(folder + "/drawn-input", input);
    const std::string program = browser
                                    ? "node '" + std::string(JARYO_SOURCE_DIR) + "/cmake/wasi_run.mjs' '" +
                                          JARYO_BIN_DIR + "/../wasm/bin/draw/" + name + ".wasm'"
                                    : "'" + std::string(JARYO_BIN_DIR) + "/draw/" + name + "'";
    const jaryo::test::ShellRun drawn = jaryo::test::run_shell(
        "rm -rf '" + pictures + "' && mkdir '" + pictures + "' && JARYO_PICTURES='" + pictures + "' " +
        program + " < '" + folder + "/drawn-input' > '" + folder + "/drawn-output'");
    EXPECT_EQ(drawn.status, 0) << drawn.out;
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(pictures)) {
        std::string bytes;
        read_file(entry.path().string(), bytes);
        files[entry.path().filename().string()] =
            browser ? jaryo::cp949::to_utf8(bytes, jaryo::cp949::Stray::bracketed) : bytes;
    }
    return files;
}

// The page's module of a drawing build writes the pictures its native build writes for the
// same input, under the same names (the program's own: WASI's C library knows no program
// name), text for text; the runtime's own words and signs are written in the module's
// encoding, as the programs' texts are: word_dictionary given 502 words draws 500, ends each
// arrow to the others in a "…" and says so below the picture.
TEST(LivePictures, AreTheNativePicturesByTheirNamesTextForText) {
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("node"), "node (Debian: apt-get install nodejs)");
    std::string words;
    for (int i = 0; i < 502; ++i) {  // in an order that keeps the tree shallow
        char word[8];
        std::snprintf(word, sizeof word, "w%03d", i * 389 % 1000);
        words += std::string("2\n") + word + "\n\xb6\xe6\n";  // CP949 뜻
    }
    std::string session;  // its UTF-8 bytes as they are: strays to CP949, shown alike by both
    ASSERT_TRUE(read_file(std::string(JARYO_SOURCE_DIR) + "/trees/bst_menu_session.txt", session));
    const struct {
        const char* name;
        std::string input;
    } runs[] = {{"word_dictionary", words + "1\n5\n"}, {"bst_menu", session}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        const std::string folder = live_site().folder + "/drawn-" + run.name;
        const auto native = files_drawn(run.name, run.input, false, folder + "-native");
        const auto browser = files_drawn(run.name, run.input, true, folder + "-browser");
        ASSERT_GT(native.count(std::string(run.name) + "-01.dot"), 0u);
        // Each file by its number (the part after the last '-'), then by its whole name.
        const auto numbered = [](const std::string& name) { return name.substr(name.rfind('-') + 1); };
        std::map<std::string, std::string> texts, browser_texts;
        std::string names, browser_names;
        for (const auto& [name, text] : native) {
            texts[numbered(name)] = text;
            names += name + "\n";
        }
        for (const auto& [name, text] : browser) {
            browser_texts[numbered(name)] = text;
            browser_names += name + "\n";
        }
        ASSERT_EQ(browser_texts.size(), texts.size());
        for (const auto& [number, text] : texts)
            EXPECT_TRUE(browser_texts[number] == text) << number << " differs";
        EXPECT_EQ(browser_names, names);
    }
    const std::string last = live_site().folder + "/drawn-word_dictionary-native/word_dictionary-01.dot";
    std::string dot;
    read_file(last, dot);
    EXPECT_NE(dot.find("\xe2\x80\xa6</font>"), std::string::npos);  // the "…" drawn natively
}

// What of a line of a generated session (CP949) a student can type into the page's field, in
// UTF-8 for the field: its characters without control bytes (a Tab, the CR of a "\r\n", a
// NUL), which a text field does not take, and without the bytes that start no CP949 character,
// which no input method gives (the page sends CP949 that its decoder reads).
std::string typeable(const std::string& line) {
    std::string typed;
    for (std::size_t at = 0; at < line.size();) {
        const jaryo::cp949::Character character =
            jaryo::cp949::decode(std::string_view(line).substr(at), jaryo::cp949::Stray::replacement);
        const unsigned char first = static_cast<unsigned char>(line[at]);
        if (!character.stray && first >= 0x20 && first != 0x7f) typed += character.utf8;
        at += character.length;
    }
    return typed;
}

class LiveKeyboardPrograms : public ::testing::TestWithParam<std::string> {};

// The fuzz test's first 20 well-formed sessions of each program that reads the keyboard
// (robustness/fuzz_sessions.h), typed line by line as far as they can be typed, then what ends
// the program: its quitting choice, or a 0 for a number read (which passes over empty lines),
// and Enter for a last wait. The page prints what the native program prints for the same bytes.
TEST_P(LiveKeyboardPrograms, FuzzSessionsPrintWhatTheNativeProgramPrints) {
    JARYO_SKIP_WITHOUT_THE_BROWSER();
    LiveSite& site = live_site();
    ASSERT_EQ(site.error, "");
    const jaryo::test::RegisteredProgram* program = nullptr;
    for (const jaryo::test::RegisteredProgram& registered : jaryo::test::kRegisteredPrograms)
        if (GetParam() == registered.name) program = &registered;
    ASSERT_NE(program, nullptr);
    jaryo::fuzz::Description description;
    std::string error;
    ASSERT_TRUE(jaryo::fuzz::parse_description(program->fuzz, description, error)) << error;
    const std::string ending = *program->quit != '\0' ? program->quit : "0";
    LivePage page(program->name);
    for (std::uint32_t seed = 2'000'000; seed < 2'000'020; ++seed) {  // fuzz_test's WellFormedSessions
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        page.eval("document.getElementById('live-restart').click(),document.getElementById('live').drawn");
        jaryo::fuzz::Random random(seed);
        for (const std::string& line : lines_of(jaryo::fuzz::session_of(description, random)))
            if (!page.ended()) page.answer(typeable(line));
        for (int line = 0; line < 20 && !page.ended(); ++line) page.answer(line % 2 == 0 ? ending : "");
        EXPECT_TRUE(page.ended());
        EXPECT_EQ(page.output(), native_output(program->name, page.input(), site.folder));
    }
}

INSTANTIATE_TEST_SUITE_P(Every, LiveKeyboardPrograms, ::testing::ValuesIn(jaryo::test::keyboard_programs()),
                         [](const ::testing::TestParamInfo<std::string>& row) { return row.param; });

// Hangul typed into the field as a keyboard's input method gives it reaches word_dictionary as
// CP949, and the answers show after their prompts.
TEST(LiveKeyboardTyping, HangulTypedIntoTheFieldReachesTheProgramInCp949) {
    JARYO_SKIP_WITHOUT_THE_BROWSER();
    ASSERT_EQ(live_site().error, "");
    LivePage page("word_dictionary");
    for (const char* typed : {"2", "사과", "과일", "1"}) {
        page.eval("document.getElementById('live-input').focus()");
        ASSERT_NE(send_command(page.browser, "Input.insertText", "{\"text\":" + json_quote(typed) + "}",
                               page.error),
                  "")
            << page.error;
        for (const char* type : {"keyDown", "keyUp"}) {  // Enter as a keyboard sends it, its text a CR
            const std::string text = std::string(type) == "keyDown" ? ",\"text\":\"\\r\"" : "";
            ASSERT_NE(
                send_command(page.browser, "Input.dispatchKeyEvent",
                             std::string("{\"type\":\"") + type +
                                 "\",\"key\":\"Enter\",\"code\":\"Enter\",\"windowsVirtualKeyCode\":13" +
                                 text + "}",
                             page.error),
                "")
                << page.error;
        }
        page.eval("document.getElementById('live').drawn");
    }
    EXPECT_EQ(page.input(), "2\n\xBB\xE7\xB0\xFA\n\xB0\xFA\xC0\xCF\n1\n");
    const std::string shown = page.eval("document.getElementById('live-output').textContent");
    EXPECT_NE(shown.find("사과 : 과일"), std::string::npos) << shown;
    const std::string typed = page.eval(
        "Array.from(document.querySelectorAll('#live-output kbd')).map(function(k){return "
        "k.textContent;}).join('|')");
    EXPECT_EQ(typed, "2\n|사과\n|과일\n|1\n");
    EXPECT_NE(page.picture(), "");
}

// Undo takes the last answer back, restart begins again, and a character CP949 lacks is refused
// with a notice, leaving the program's input and the field as they were.
TEST(LiveKeyboardTyping, UndoRestartAndRefusedCharacters) {
    JARYO_SKIP_WITHOUT_THE_BROWSER();
    ASSERT_EQ(live_site().error, "");
    LivePage page("bst_menu");
    const std::string at_start = page.output(), picture_at_start = page.picture();
    for (const char* answer : {"1", "2", "K"}) page.answer(answer);  // the tree printed, then K put in
    const std::string before = page.output(), picture_before = page.picture();
    page.answer("1");
    EXPECT_EQ(page.input(), "1\n2\nK\n1\n");
    EXPECT_NE(page.picture(), picture_before);  // the tree printed again, with K
    page.eval("document.getElementById('live-undo').click(),document.getElementById('live').drawn");
    EXPECT_EQ(page.input(), "1\n2\nK\n");
    EXPECT_EQ(page.output(), before);
    EXPECT_EQ(page.picture(), picture_before);

    const std::string runs = page.eval("document.getElementById('live').dataset.runs");
    page.eval(
        "(function(){var i=document.getElementById('live-input');i.value='A\xF0\x9F\x98\x80';"
        "document.getElementById('live-form').requestSubmit();return 'ok';})()");
    EXPECT_EQ(page.eval("document.getElementById('live').dataset.runs"), runs);
    EXPECT_EQ(page.input(), "1\n2\nK\n");
    EXPECT_EQ(page.eval("document.getElementById('live-input').value"), "A\xF0\x9F\x98\x80");
    EXPECT_NE(page.eval("document.getElementById('live-notice').textContent").find("\xF0\x9F\x98\x80"),
              std::string::npos);

    page.eval("document.getElementById('live-restart').click(),document.getElementById('live').drawn");
    EXPECT_EQ(page.input(), "");
    EXPECT_EQ(page.output(), at_start);
    EXPECT_EQ(page.picture(), picture_at_start);
}

// bst_menu reads a key as one byte, so a Hangul character typed as a key is a key of its
// first byte, which starts no CP949 character: the live picture draws it as the native one
// does (〈B0〉).
TEST(LiveKeyboardTyping, AKeyOfHalfAHangulCharacterIsDrawnAsTheNativePictureDrawsIt) {
    JARYO_SKIP_WITHOUT_THE_BROWSER();
    ASSERT_EQ(live_site().error, "");
    LivePage page("bst_menu");
    for (const char* answer : {"2", "가", "1"}) page.answer(answer);
    EXPECT_EQ(page.input(), "2\n\xB0\xA1\n1\n");
    const std::string picture = page.picture();
    EXPECT_NE(picture.find("\xE3\x80\x88"
                           "B0\xE3\x80\x89"),
              std::string::npos)
        << picture;  // 〈B0〉
    EXPECT_EQ(picture, page.drawn(native_last_picture("bst_menu", page.input(), live_site().folder)));
}

// factorial_trace at its deepest (1000 levels, each drawn on the way down and up) prints in
// the page what it prints natively: the drawing build's stack holds that recursion.
TEST(LiveKeyboardTyping, TheDeepestRecursionPrintsWhatTheNativeProgramPrints) {
    JARYO_SKIP_WITHOUT_THE_BROWSER();
    ASSERT_EQ(live_site().error, "");
    LivePage page("factorial_trace");
    page.answer("1000");
    for (int wait = 0; wait < 4 && !page.ended(); ++wait) page.answer("");
    EXPECT_TRUE(page.ended()) << page.state();
    EXPECT_EQ(page.output(), native_output("factorial_trace", page.input(), live_site().folder));
}

// A line longer than the program's input buffer, which it reads in several parts, is one
// answer: one <kbd> after the prompt it answers.
TEST(LiveKeyboardTyping, ALineLongerThanTheProgramsBufferIsOneAnswer) {
    JARYO_SKIP_WITHOUT_THE_BROWSER();
    ASSERT_EQ(live_site().error, "");
    LivePage page("word_dictionary");
    const std::string word(3000, 'a');
    page.answer("2");
    page.answer(word);
    EXPECT_EQ(page.eval("Array.from(document.querySelectorAll('#live-output kbd')).map(function(k){return "
                        "k.textContent;}).join('|')"),
              "2\n|" + word + "\n");
    page.expect_the_output_around_the_answers();
}

// A module that prints "hi" and then traps (WebAssembly's unreachable), as a program stops at a
// wrong memory access: ( import fd_write, memory, _start: fd_write(1, iov "hi\n"), unreachable ).
const char kTrappingModule[] =
    "new WebAssembly.Module(new Uint8Array([0,97,115,109,1,0,0,0,1,12,2,96,4,127,127,127,127,1,127,96,0,0,2,"
    "35,1,22,119,97,115,105,95,115,110,97,112,115,104,111,116,95,112,114,101,118,105,101,119,49,8,102,100,95,"
    "119,114,105,116,101,0,0,3,2,1,1,5,3,1,0,1,7,19,2,6,109,101,109,111,114,121,2,0,6,95,115,116,97,114,116,"
    "0,"
    "1,10,16,1,14,0,65,1,65,16,65,1,65,8,16,0,26,0,11,11,17,1,0,65,16,11,11,24,0,0,0,3,0,0,0,104,105,10]))";

// A program stopped by a trap shows what it printed and that it stopped; undo takes the answer
// that stopped it back.
TEST(LiveKeyboardTyping, AProgramStoppedByATrapShowsWhatItPrinted) {
    JARYO_SKIP_WITHOUT_THE_BROWSER();
    ASSERT_EQ(live_site().error, "");
    LivePage page("bst_menu");
    EXPECT_EQ(page.eval(std::string("(function(){var run=jaryoLive.run(") + kTrappingModule +
                        ",'trap',new Uint8Array(0));return run.failure+'|'+jaryoLive.decode(run.output)+'|'+"
                        "run.waiting+'|'+run.status;})()"),
              "RuntimeError: unreachable|hi\n|false|null");
    page.answer("2");
    const std::string after_one = page.output();
    // From the next answer on, the page's runs are of the trapping module.
    page.eval(std::string("(function(){var module=") + kTrappingModule +
              ",start=jaryoLive.start;jaryoLive.start=function(m,n,i){return "
              "start(i.length>2?module:m,n,i);};"
              "return 'ok';})()");
    page.answer("K");
    EXPECT_EQ(page.output(), "hi\n");
    EXPECT_NE(page.state().find("RuntimeError: unreachable"), std::string::npos) << page.state();
    EXPECT_EQ(page.eval("document.getElementById('live-input').disabled"), "true");
    page.eval("document.getElementById('live-undo').click(),document.getElementById('live').drawn");
    EXPECT_EQ(page.output(), after_one);
    EXPECT_EQ(page.state(), "입력을 기다립니다.");
}

// An answer typed while the run of an undo has not come back takes the undone answer's place on
// the page, also where the program printed the same for both (a key put into the tree).
TEST(LiveKeyboardTyping, AnAnswerTypedBeforeAnUndoIsShownIsTheOneShown) {
    JARYO_SKIP_WITHOUT_THE_BROWSER();
    ASSERT_EQ(live_site().error, "");
    LivePage page("bst_menu");
    for (const char* answer : {"2", "X"}) page.answer(answer);
    page.eval(
        "(function(){document.getElementById('live-undo').click();"
        "var i=document.getElementById('live-input');i.value='Y';"
        "document.getElementById('live-form').requestSubmit();return "
        "document.getElementById('live').drawn;})()");
    EXPECT_EQ(page.input(), "2\nY\n");
    EXPECT_EQ(page.eval("Array.from(document.querySelectorAll('#live-output kbd'),function(k){return "
                        "k.textContent;}).join('|')"),
              "2\n|Y\n");
}

// A module that never ends: ( memory, _start: loop br 0 ).
const char kEndlessModule[] =
    "new WebAssembly.Module(new Uint8Array([0,97,115,109,1,0,0,0,1,4,1,96,0,0,3,2,1,0,5,3,1,0,1,7,19,2,6,109,"
    "101,109,111,114,121,2,0,6,95,115,116,97,114,116,0,0,10,9,1,7,0,3,64,12,0,11,11]))";

// A run that does not end leaves the page answering: the recorded steps move on a click while
// it runs, it is stopped after the page's time limit with a notice, and undo brings the program
// back to its wait. (Each answer once ran on the page's own thread, which froze for as long.)
TEST(LiveKeyboardTyping, ARunThatNeverEndsIsStoppedAndThePageKeepsAnswering) {
    JARYO_SKIP_WITHOUT_THE_BROWSER();
    ASSERT_EQ(live_site().error, "");
    LivePage page("list_edit");
    const std::string waiting = page.state(), output = page.output();
    page.eval(
        std::string("(function(){jaryoLive.timeLimit=5;var module=") + kEndlessModule +
        ",start=jaryoLive.start;jaryoLive.start=function(m,n,i){return start(i.length>0?module:m,n,i);};"
        "var i=document.getElementById('live-input');i.value='';"
        "document.getElementById('live-form').requestSubmit();return 'ok';})()");
    page.eval("document.getElementById('next').click(),'ok'");
    EXPECT_EQ(page.eval("document.getElementById('counter').textContent").substr(0, 4), "2 / ");
    // The stop comes after the page's limit of a few seconds: waited for in turns, each shorter
    // than the browser's reply deadline, as long as a busy machine may need.
    std::string stopped;
    for (int turn = 0; turn < 30 && stopped != "stopped"; ++turn)
        stopped = page.eval(
            "Promise.race([document.getElementById('live').drawn.then(function(){return 'stopped';}),"
            "new Promise(function(done){setTimeout(function(){done('running');},3000);})])");
    EXPECT_EQ(stopped, "stopped");
    EXPECT_NE(page.state().find("초 안에 끝나지 않아 멈추었습니다"), std::string::npos) << page.state();
    EXPECT_EQ(page.eval("document.getElementById('live-input').disabled"), "true");
    page.eval("document.getElementById('live-undo').click(),document.getElementById('live').drawn");
    EXPECT_EQ(page.state(), waiting);
    EXPECT_EQ(page.output(), output);
    EXPECT_TRUE(page_errors(page.browser).empty()) << page_errors(page.browser).front();
}

}  // namespace

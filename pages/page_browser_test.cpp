// Lesson pages as a browser shows them: each page is loaded in headless Chromium, driven with
// the mouse and the keyboard through the DevTools protocol, and read back from the document.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pages/devtools.h"
#include "pages/page.h"
#include "pages/shell_test_support.h"
#include "testing/shell.h"
#include "testing/temp_folder.h"
#include "testing/tools.h"

namespace {

using jaryo::test::on_path;
using jaryo::test::TempFolder;

// What the tests need beside the build: a browser for every page, Graphviz for the pages that
// ./run --page draws.
const char kChromium[] = "chromium to load the pages (Debian: apt-get install chromium)";
const char kGraphviz[] = "dot to draw the pictures of ./run --page (Debian: apt-get install graphviz)";

// A browser for one test, stopped at its end.
struct Session {
    Browser browser = {};
    std::string error;
    Session(int width = 1280, int height = 800) {
        if (!start_browser(browser, width, height, error)) ADD_FAILURE() << "Chromium: " << error;
    }
    ~Session() { stop_browser(browser); }
    std::string eval(const std::string& expression) {
        std::string value = evaluate(browser, expression, error);
        EXPECT_EQ(error, "") << expression;
        error.clear();
        return value;
    }
    void load(const std::string& path) { ASSERT_TRUE(load_page(browser, "file://" + path, error)) << error; }
    // Clicks the middle of the element that `selector` finds.
    void click(const std::string& selector) {
        std::string box =
            eval("(function(){var r=document.querySelector('" + selector +
                 "').getBoundingClientRect();return (r.left+r.width/2)+' '+(r.top+r.height/2);})()");
        double x = 0, y = 0;
        ASSERT_EQ(std::sscanf(box.c_str(), "%lf %lf", &x, &y), 2) << box;
        ASSERT_TRUE(click_at(browser, x, y, error)) << error;
    }
    void press(const std::string& key, int code) {
        ASSERT_TRUE(press_key(browser, key, code, error)) << error;
    }
};

// The counter and the ids of the steps that show, e.g. "2 / 5 | step-2".
const char kShownSteps[] =
    "document.getElementById('counter').textContent + ' |' + Array.from(document.querySelectorAll('.step'))"
    ".filter(function(s){return getComputedStyle(s).display!=='none';}).map(function(s){return ' "
    "'+'step-'+s.getAttribute('data-step');}).join('')";

// The text of all steps, in order, without the answers typed into it: the program's output.
const char kAllText[] =
    "Array.from(document.querySelectorAll('.step pre.trace')).map(function(e){var c=e.cloneNode(true);"
    "c.querySelectorAll('kbd.answer').forEach(function(k){k.remove();});return c.textContent;}).join('')";

// The text of all steps as the terminal showed it, each answer after its prompt.
const char kTerminalText[] =
    "Array.from(document.querySelectorAll('.step pre.trace')).map(function(e){return "
    "e.textContent;}).join('')";

// "ok", or what in the page refers to something outside it: an attribute naming another file
// or origin (fragments like #step-2 are the page itself), a CSS url() that is not a fragment,
// an element that embeds or fetches, and anything the browser fetched for the page. Links to
// `siblings` (a | separated list like "a.html|b.html") are allowed: the index's; and so is the
// script `shared` (a site's one copy of Graphviz for the pages' live mode), when given.
std::string outside_references(Session& session, const std::string& siblings,
                               const std::string& shared = "") {
    return session.eval(
        "(function(){var allowed='|" + siblings + "|';var shared='" + shared +
        "';var found=[];"
        "document.querySelectorAll('*').forEach(function(e){"
        "  ['src','href','xlink:href','action','data','poster','srcset','background'].forEach(function(a){"
        "    var v=e.getAttribute(a); if(v===null||v.charAt(0)==='#') return;"
        "    if(a==='href'&&e.tagName==='A'&&allowed.indexOf('|'+v+'|')>=0) return;"
        "    if(a==='src'&&e.tagName==='SCRIPT'&&shared!==''&&v===shared) return;"
        "    found.push(e.tagName+' '+a+'='+v);});"
        "  var s=e.getAttribute('style'); if(s&&/url\\((?!['\"]?#)/.test(s)) found.push(e.tagName+' style "
        "'+s);"
        "  if(['LINK','IMG','IFRAME','OBJECT','EMBED','VIDEO','AUDIO','SOURCE','BASE'].indexOf(e.tagName)>=0)"
        "    found.push(e.tagName);});"
        "document.querySelectorAll('style').forEach(function(e){"
        "  if(/url\\((?!['\"]?#)|@import/.test(e.textContent)) found.push('style sheet: url or @import');});"
        "performance.getEntriesByType('resource').forEach(function(r){"
        "  if(shared===''||r.name.slice(-shared.length-1)!=='/'+shared) found.push('fetched '+r.name);});"
        "return found.length?found.join('; '):'ok';})()");
}

// A hand-made work folder of a keyboard program, "sample": a first step that starts with a line
// break and holds markup characters, Hangul and a carriage return; a second with a tab and a
// byte that is no CP949; a final step after the last picture. Typed: 2, 수, 5.
struct SampleSite {
    const TempFolder folder{"jaryo-pages"};
    std::string page = folder / "sample.html";
    SampleSite(bool with_input = true) {
        mkdir((folder / "work").c_str(), 0755);
        mkdir((folder / "src").c_str(), 0755);
        mkdir((folder / "src/lists").c_str(), 0755);
        write_text(folder / "programs.tsv",
                   "sample\tlists\tkeyboard\ta hand-made sample\t손으로 만든 "
                   "예제\tlists/sample_session.txt\t5\tline\n");
        write_text(folder / "src/lists/sample_main.cpp",
                   "#include \"lists/sample.h\"\nint main() { return 0; }\n");
        write_text(folder / "src/lists/sample.h", "// <b>not bold</b> & co\n");
        const std::string first = "\n<&> \xBF\xF9\r\n", second = "\t\x80x\n";
        write_text(folder / "work/trace", first + second + "end");
        write_text(folder / "work/input", with_input ? "2\n\xBC\xF6\n"
                                                       "5\n"
                                                     : "");
        if (with_input)  // each line read at the start of a step
            write_text(folder / "work/reads.tsv", "0\t0\n" + std::to_string(first.size()) + "\t2\n" +
                                                      std::to_string(first.size() + second.size()) + "\t5\n");
        write_text(folder / "work/pictures.tsv", "01\t" + std::to_string(first.size()) + "\t" +
                                                     (with_input ? "2" : "0") + "\tfirst <picture>\n" +
                                                     "02\t" + std::to_string(first.size() + second.size()) +
                                                     "\t" + (with_input ? "5" : "0") + "\t\n");
        const char* svg =
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
            "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
            "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
            "<svg width=\"62pt\" height=\"44pt\" viewBox=\"0 0 62 44\" xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n<g id=\"graph0\" class=\"graph\"><title>G</title>"
            "<text x=\"10\" y=\"30\">\xEC\x9B\x94</text></g>\n</svg>\n";
        write_text(folder / "work/sample-01.svg", svg);
        write_text(folder / "work/sample-02.svg", svg);
        std::string command = std::string("'") + JARYO_PAGE_TOOL + "' sample '" + (folder / "work") + "' '" +
                              (folder / "programs.tsv") + "' '" + (folder / "src") + "' '" + page + "'";
        EXPECT_EQ(jaryo::test::run_shell(command).status, 0) << command;
    }
};

TEST(SamplePage, ShowsTheWholeTraceTheKeysOfEachStepAndThePictures) {
    JARYO_SKIP_WITHOUT(!find_chromium().empty(), kChromium);
    SampleSite site;
    Session session;
    session.load(site.page);
    EXPECT_EQ(page_errors(session.browser), std::vector<std::string>{});
    EXPECT_EQ(session.eval(kAllText), "\n<&> 월\r\n\t\uFFFDx\nend");
    EXPECT_EQ(
        session.eval("Array.from(document.querySelectorAll('.step')).map(function(s){"
                     "return Array.from(s.querySelectorAll('kbd')).map(function(k){return k.textContent;})"
                     ".join(' ')+(s.querySelector('svg')?' +svg':'');}).join(' | ')"),
        "2\n +svg | 수\n +svg | 5\n");
    EXPECT_EQ(session.eval(kTerminalText), "2\n\n<&> 월\r\n수\n\t\uFFFDx\n5\nend");
    EXPECT_EQ(session.eval("document.querySelector('figcaption').textContent"), "first <picture>");
    EXPECT_EQ(session.eval("document.querySelector('h1').textContent + ' / ' + "
                           "document.querySelector('.summary').textContent + ' / ' + "
                           "document.querySelector('.summary-en').textContent + ' / ' + "
                           "document.querySelector('.subsystem').textContent"),
              "sample / 손으로 만든 예제 / a hand-made sample / 연결 리스트 lists/");
    EXPECT_EQ(session.eval(
                  "Array.from(document.querySelectorAll('details.source h3'))"
                  ".map(function(h){return h.textContent+': '+h.nextElementSibling.textContent;}).join('')"),
              "lists/sample_main.cpp: #include \"lists/sample.h\"\nint main() { return 0; }\n"
              "lists/sample.h: // <b>not bold</b> & co\n");
    EXPECT_EQ(
        session.eval(
            "String(document.querySelectorAll('[id]').length === "
            "new Set(Array.from(document.querySelectorAll('[id]')).map(function(e){return e.id;})).size)"),
        "true");
    EXPECT_EQ(outside_references(session, ""), "ok");
    EXPECT_EQ(session.eval("document.querySelector('.notice') ? 'notice' : 'none'"), "none");
}

TEST(SamplePage, WithoutScriptShowsEveryStepOneAfterAnother) {
    JARYO_SKIP_WITHOUT(!find_chromium().empty(), kChromium);
    SampleSite site;
    Session session;
    std::string error;
    ASSERT_NE(
        send_command(session.browser, "Emulation.setScriptExecutionDisabled", "{\"value\":true}", error), "")
        << error;
    session.load(site.page);
    EXPECT_EQ(session.eval(kShownSteps), "1 / 3 | step-1 step-2 step-3");
    EXPECT_EQ(session.eval("getComputedStyle(document.getElementById('controls')).display"), "none");
}

TEST(SamplePage, MadeWithNoInputSaysSo) {
    JARYO_SKIP_WITHOUT(!find_chromium().empty(), kChromium);
    SampleSite site(false);
    Session session;
    session.load(site.page);
    EXPECT_NE(session.eval("document.querySelector('.notice').textContent").find("입력 없이"),
              std::string::npos);
    EXPECT_EQ(session.eval("String(document.querySelectorAll('kbd').length)"), "0");
}

// Runs ./run with `arguments` from the source folder, with the programs and tools of this build,
// in a UTF-8 locale; standard input from `input` (a shell redirection target).
bool run_script(const std::string& arguments, const std::string& input = "/dev/null") {
    std::string command = "cd '" JARYO_SOURCE_DIR "' && JARYO_BIN='" JARYO_BIN_DIR "' LC_ALL=C.UTF-8 ./run " +
                          arguments + " < " + input + " 2>&1";
    const jaryo::test::ShellRun run = jaryo::test::run_shell(command);
    EXPECT_EQ(run.status, 0) << command << "\n" << run.out;
    return run.status == 0;
}

TEST(ListEditPage, StepsWithTheButtonsAndTheArrowKeysThroughTheWholeTrace) {
    JARYO_SKIP_WITHOUT(!find_chromium().empty(), kChromium);
    JARYO_SKIP_WITHOUT(on_path("dot"), kGraphviz);
    const TempFolder folder("jaryo-pages");
    ASSERT_TRUE(run_script("--page list_edit '" + (folder / "list_edit.html") + "'"));
    Session session;
    session.load(folder / "list_edit.html");
    EXPECT_EQ(page_errors(session.browser), std::vector<std::string>{});

    std::string count = session.eval("String(document.querySelectorAll('.step').length)");
    ASSERT_GE(std::atoi(count.c_str()), 2) << count;
    EXPECT_EQ(session.eval(kShownSteps), "1 / " + count + " | step-1");
    session.click("#next");
    EXPECT_EQ(session.eval(kShownSteps), "2 / " + count + " | step-2");
    session.press("ArrowLeft", 37);
    EXPECT_EQ(session.eval(kShownSteps), "1 / " + count + " | step-1");
    session.press("ArrowRight", 39);
    EXPECT_EQ(session.eval(kShownSteps), "2 / " + count + " | step-2");

    // Show all, and printing whatever is shown: every step, one after another.
    std::string every_step;
    for (int k = 1; k <= std::atoi(count.c_str()); ++k) every_step += " step-" + std::to_string(k);
    session.click("#show-all");
    EXPECT_EQ(session.eval(kShownSteps), "2 / " + count + " |" + every_step);
    session.click("#show-all");
    EXPECT_EQ(session.eval(kShownSteps), "2 / " + count + " | step-2");
    std::string error;
    ASSERT_NE(send_command(session.browser, "Emulation.setEmulatedMedia", "{\"media\":\"print\"}", error), "")
        << error;
    EXPECT_EQ(session.eval(kShownSteps), "2 / " + count + " |" + every_step);
    EXPECT_EQ(session.eval("getComputedStyle(document.getElementById('controls')).display"), "none");

    const jaryo::test::ShellRun trace = jaryo::test::run_shell("yes '' | head -n 64 | '" JARYO_BIN_DIR
                                                               "/list_edit' | iconv -f CP949 -t UTF-8");
    ASSERT_EQ(trace.status, 0);
    EXPECT_EQ(session.eval(kAllText), trace.out);

    // Every step but the last ends at a picture; the last one may too.
    EXPECT_EQ(session.eval("Array.from(document.querySelectorAll('.step')).slice(0, -1).filter(function(s){"
                           "return !s.querySelector('figure.picture svg');}).map(function(s){return "
                           "s.dataset.step;}).join()"),
              "");
    EXPECT_GE(
        std::atoi(session.eval("String(document.querySelectorAll('figure.picture svg').length)").c_str()), 4);
    EXPECT_EQ(outside_references(session, ""), "ok");
}

TEST(Site, TheIndexLinksAPageForEveryProgramAndNoPageRefersOutsideItself) {
    JARYO_SKIP_WITHOUT(!find_chromium().empty(), kChromium);
    JARYO_SKIP_WITHOUT(on_path("dot"), kGraphviz);
    const TempFolder folder("jaryo-pages");
    ASSERT_TRUE(run_script("--page --all '" + folder.path().string() + "'"));
    Session session;
    session.load(folder / "index.html");
    std::string links = session.eval(
        "Array.from(document.querySelectorAll('a')).map(function(a){return "
        "a.getAttribute('href');}).join('|')");
    std::vector<std::string> pages;
    for (std::size_t start = 0; start < links.size();) {
        std::size_t end = links.find('|', start);
        if (end == std::string::npos) end = links.size();
        pages.push_back(links.substr(start, end - start));
        start = end + 1;
    }
    std::string registry;
    std::vector<ProgramInfo> programs;
    std::string error;
    ASSERT_TRUE(read_file(JARYO_BIN_DIR "/../programs.tsv", registry));
    ASSERT_TRUE(parse_registry(registry, programs, error)) << error;
    ASSERT_EQ(pages.size(), programs.size()) << links;
    // Each program with its Korean summary, from the registry.
    const std::string index_text = session.eval("document.querySelector('main').textContent");
    for (const ProgramInfo& program : programs) {
        EXPECT_NE(index_text.find(program.name + " " + program.summary_ko), std::string::npos)
            << program.name;
    }
    EXPECT_EQ(outside_references(session, links), "ok");
    EXPECT_EQ(page_errors(session.browser), std::vector<std::string>{});

    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        ASSERT_EQ(access((folder / page).c_str(), R_OK), 0);
        std::size_t errors_before = page_errors(session.browser).size();
        session.load(folder / page);
        EXPECT_EQ(page_errors(session.browser).size(), errors_before);
        EXPECT_EQ(session.eval(kShownSteps).substr(0, 4), "1 / ");
        EXPECT_EQ(outside_references(session, "", "graphviz.js"), "ok");
        // The programs that read the keyboard show the keys of their sample session.
        EXPECT_EQ(session.eval("document.querySelector('.notice') ? 'made with no input' : 'ok'"), "ok");
        // The source section shows the course's code: no line of the drawing build.
        EXPECT_EQ(session.eval("String(document.querySelector('details.source').textContent"
                               ".match(/.*(JARYO_|draw_).*/) || 'ok')"),
                  "ok");
    }
    for (const ProgramInfo& program : programs) {
        if (!program.keyboard) continue;
        session.load(folder / (program.name + ".html"));
        EXPECT_NE(session.eval("String(document.querySelectorAll('kbd').length)"), "0") << program.name;
    }
}

}  // namespace

namespace {

// The site of every program, made once for the tests that look at every page.
struct EverySite {
    const TempFolder folder{"jaryo-pages"};
    std::vector<ProgramInfo> programs;
    EverySite() {
        run_script("--page --all '" + folder.path().string() + "'");
        std::string registry, error;
        EXPECT_TRUE(read_file(JARYO_BIN_DIR "/../programs.tsv", registry));
        EXPECT_TRUE(parse_registry(registry, programs, error)) << error;
    }
};

EverySite& every_site() {
    static EverySite site;
    return site;
}

TEST(KeyboardPages, ShowEachAnswerRightAfterItsPromptAsTheTerminalDid) {
    JARYO_SKIP_WITHOUT(!find_chromium().empty(), kChromium);
    JARYO_SKIP_WITHOUT(on_path("dot"), kGraphviz);
    EverySite& site = every_site();
    Session session;
    struct Case {
        const char* program;
        const char* shown;  // a part of the page's text as the terminal showed it
    } cases[] = {
        {"bst_menu", "메뉴입력 >> 2\n삽입할 문자를 입력하세요 : C\n\n*---"},
        {"bst_menu", "메뉴입력 >> 4\n찾을 문자를 입력하세요 : H\n\n H를 찾았습니다!"},
        {"student_input",
         "\n 학생 1의 이름 : 홍길동\n 학생 1의 학과 : 컴퓨터공학과\n 학생 1의 학번 : 2023001\n\n 학생 2의 "
         "이름 : "},
        {"string_length", "문자열을 입력하세요 : 자료구조 2024\n\n입력된 문자열은"},
        {"factorial_trace", " 정수를 입력하세요 : 4\n\n fact(4) 함수 호출!"},
        {"word_dictionary",
         "  2\n\n[단어 입력] 단어를 입력하시오 : apple\n\n[단어입력] 단어의 뜻을 입력하시오 : 사과\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        session.load(site.folder / (std::string(c.program) + ".html"));
        EXPECT_NE(session.eval(kTerminalText).find(c.shown), std::string::npos)
            << session.eval(kTerminalText);
        // Each answer is typed input, with its line break, in the text of the step that read it.
        EXPECT_EQ(session.eval("String(Array.from(document.querySelectorAll('kbd.answer')).every(function(k){"
                               "return k.closest('pre.trace') && /\\n$/.test(k.textContent) && "
                               "getComputedStyle(k).fontWeight >= 600;}))"),
                  "true");
    }
    // The page's output without the answers is the program's trace.
    session.load(site.folder / "bst_menu.html");
    const jaryo::test::ShellRun trace =
        jaryo::test::run_shell("'" JARYO_BIN_DIR "/bst_menu' < '" JARYO_SOURCE_DIR
                               "/trees/bst_menu_session.txt' | iconv -f CP949 -t UTF-8");
    ASSERT_EQ(trace.status, 0);
    EXPECT_EQ(session.eval(kAllText), trace.out);
}

// The interface's own words on a page or the index, each "selector: text", with what is code
// (<code>, program names, file paths) left out; the page is shown step by step, "모두 보기"
// pressed once to read its other label too.
const char kInterfaceStrings[] =
    "(function(){var parts=[document.title];"
    "function words(e){var c=e.cloneNode(true);c.querySelectorAll('code,.name,.summary-en,h1').forEach("
    "function(x){x.remove();});return c.textContent.replace(/\\s+/g,' ').trim();}"
    "['#previous','#next','#show-all','.counter','.keys-hint','.notice','.subsystem','details.source > "
    "summary','.source-note','.step > h2','body.index header','.subsystem-list h2','.session'].forEach("
    "function(q){document.querySelectorAll(q).forEach(function(e){parts.push(q+': '+words(e));});});"
    "var all=document.getElementById('show-all');if(all){all.click();parts.push('#show-all: '+words(all));"
    "all.click();}"
    "return parts.join('\\n');})()";

// True when `text` holds two Latin letters in a row: an English word.
bool has_latin_word(const std::string& text) {
    auto latin = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    for (std::size_t at = 0; at + 1 < text.size(); ++at)
        if (latin(text[at]) && latin(text[at + 1])) return true;
    return false;
}

TEST(Site, NoEnglishWordIsLeftInThePagesOrTheIndex) {
    JARYO_SKIP_WITHOUT(!find_chromium().empty(), kChromium);
    JARYO_SKIP_WITHOUT(on_path("dot"), kGraphviz);
    EverySite& site = every_site();
    Session session;
    std::vector<std::string> pages = {"index.html"};
    for (const ProgramInfo& program : site.programs) pages.push_back(program.name + ".html");
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        session.load(site.folder / page);
        std::string strings = session.eval(kInterfaceStrings);
        EXPECT_NE(strings.find(page == "index.html" ? "정렬" : "다음"), std::string::npos) << strings;
        // No Latin word in the interface's strings, nor in the index's title after the project's
        // name (a page's title is the program's name and summary).
        std::size_t title_end = strings.find('\n');
        std::string title = strings.substr(0, title_end);
        if (page == "index.html") {
            EXPECT_FALSE(has_latin_word(title.substr(title.find(" \xE2\x80\x94 ")))) << title;
        }
        for (std::size_t start = title_end + 1; title_end != std::string::npos && start < strings.size();) {
            std::size_t end = strings.find('\n', start);
            if (end == std::string::npos) end = strings.size();
            std::string line = strings.substr(start, end - start);
            start = end + 1;
            EXPECT_FALSE(has_latin_word(line.substr(line.find(": ") + 2))) << line;
        }
    }
}

// Every step of the page in turn, through its own "다음" button: for each step with a picture,
// its box in the document (left top width height) and the smallest rendered size of its labels,
// "step: box, smallest" a line.
const char kPictureBoxes[] =
    "(function(){var out=[];var steps=document.querySelectorAll('.step');"
    "for(var k=0;k<steps.length;k++){var svg=steps[k].querySelector('svg');if(svg){"
    "var r=svg.getBoundingClientRect();var smallest=1e9;"
    "svg.querySelectorAll('text').forEach(function(t){var size=parseFloat(getComputedStyle(t).fontSize);"
    "var m=t.getScreenCTM();if(m&&size>0)smallest=Math.min(smallest,size*Math.hypot(m.a,m.b));});"
    "out.push((k+1)+': '+Math.round(r.left+scrollX)+' '+Math.round(r.top+scrollY)+' '+Math.round(r.width)+' "
    "'+"
    "Math.round(r.height)+', '+smallest.toFixed(2));}"
    "document.getElementById('next').click();}"
    "return out.join('\\n');})()";

TEST(Site, APictureKeepsItsPlaceAndScaleAtEveryStepAndItsLabelsAreAtLeast12Px) {
    JARYO_SKIP_WITHOUT(!find_chromium().empty(), kChromium);
    JARYO_SKIP_WITHOUT(on_path("dot"), kGraphviz);
    EverySite& site = every_site();
    for (const auto& [width, height] : {std::pair{1280, 900}, std::pair{390, 844}}) {
        Session session(width, height);
        for (const ProgramInfo& program : site.programs) {
            SCOPED_TRACE(program.name + " at " + std::to_string(width));
            session.load(site.folder / (program.name + ".html"));
            std::string boxes = session.eval(kPictureBoxes);
            std::string first_box;
            for (std::size_t start = 0; start < boxes.size();) {
                std::size_t end = boxes.find('\n', start);
                if (end == std::string::npos) end = boxes.size();
                std::string line = boxes.substr(start, end - start);
                start = end + 1;
                std::size_t colon = line.find(": "), comma = line.find(", ");
                std::string box = line.substr(colon + 2, comma - colon - 2);
                if (first_box.empty()) first_box = box;
                EXPECT_EQ(box, first_box) << line;
                EXPECT_GE(std::atof(line.c_str() + comma + 2), 11.99) << line;
            }
        }
    }
}

TEST(Site, APageOpenedAtAStepShowsItsHeaderAndControlsAsAtStep1) {
    JARYO_SKIP_WITHOUT(!find_chromium().empty(), kChromium);
    JARYO_SKIP_WITHOUT(on_path("dot"), kGraphviz);
    EverySite& site = every_site();
    for (const auto& [width, height] : {std::pair{1280, 900}, std::pair{390, 844}}) {
        Session session(width, height);
        for (const char* program : {"bst_menu", "array_stack", "dijkstra_paths"}) {
            SCOPED_TRACE(std::string(program) + " at " + std::to_string(width));
            session.load(site.folder / (std::string(program) + ".html#step-3"));
            EXPECT_EQ(session.eval(kShownSteps).substr(0, 4), "3 / ");
            EXPECT_EQ(
                session.eval("(function(){var h=document.querySelector('header').getBoundingClientRect();"
                             "var c=document.getElementById('controls').getBoundingClientRect();"
                             "return String(scrollY===0&&h.top===0&&c.bottom<=innerHeight);})()"),
                "true");
        }
    }
}

}  // namespace

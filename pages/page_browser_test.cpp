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
#include "testing/temp_folder.h"
#include "testing/tools.h"

namespace {

using jaryo::test::on_path;
using jaryo::test::TempFolder;

// What the tests need beside the build: a browser for every page, Graphviz for the pages that
// ./run --page draws.
const char kChromium[] = "chromium to load the pages (Debian: apt-get install chromium)";
const char kGraphviz[] = "dot to draw the pictures of ./run --page (Debian: apt-get install graphviz)";

void write_text(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// What `command` (run by the shell) prints, and whether it ended with status 0.
bool run_command(const std::string& command, std::string& out) {
    out.clear();
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    return pclose(pipe) == 0;
}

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
    "'+s.id;}).join('')";

// The text of all steps, in order.
const char kAllText[] =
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
        std::string out;
        std::string command = std::string("'") + JARYO_PAGE_TOOL + "' sample '" + (folder / "work") + "' '" +
                              (folder / "programs.tsv") + "' '" + (folder / "src") + "' '" + page + "'";
        EXPECT_TRUE(run_command(command, out)) << command;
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
        "2⏎ +svg | 수⏎ +svg | 5⏎");
    EXPECT_EQ(session.eval("document.querySelector('figcaption').textContent"), "first <picture>");
    EXPECT_EQ(session.eval("document.querySelector('h1').textContent + ' / ' + "
                           "document.querySelector('.summary').textContent + ' / ' + "
                           "document.querySelector('.summary-en').textContent + ' / ' + "
                           "document.querySelector('.subsystem').textContent"),
              "sample / 손으로 만든 예제 / a hand-made sample / lists");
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
    EXPECT_NE(session.eval("document.querySelector('.notice').textContent").find("no input"),
              std::string::npos);
    EXPECT_EQ(session.eval("String(document.querySelectorAll('kbd').length)"), "0");
}

// Runs ./run with `arguments` from the source folder, with the programs and tools of this build,
// in a UTF-8 locale; standard input from `input` (a shell redirection target).
bool run_script(const std::string& arguments, const std::string& input = "/dev/null") {
    std::string out;
    std::string command = "cd '" JARYO_SOURCE_DIR "' && JARYO_BIN='" JARYO_BIN_DIR "' LC_ALL=C.UTF-8 ./run " +
                          arguments + " < " + input + " 2>&1";
    bool ok = run_command(command, out);
    EXPECT_TRUE(ok) << command << "\n" << out;
    return ok;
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

    std::string trace;
    ASSERT_TRUE(
        run_command("yes '' | head -n 64 | '" JARYO_BIN_DIR "/list_edit' | iconv -f CP949 -t UTF-8", trace));
    EXPECT_EQ(session.eval(kAllText), trace);

    // Every step but the last ends at a picture; the last one may too.
    EXPECT_EQ(session.eval(
                  "Array.from(document.querySelectorAll('.step')).slice(0, -1).filter(function(s){"
                  "return !s.querySelector('figure.picture > svg');}).map(function(s){return s.id;}).join()"),
              "");
    EXPECT_GE(
        std::atoi(session.eval("String(document.querySelectorAll('figure.picture > svg').length)").c_str()),
        4);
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

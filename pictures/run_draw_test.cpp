// ./run --draw and --page as a user runs them: the trace in UTF-8, one SVG per picture, the
// files named on standard error; without Graphviz, one line saying what to install; keys and
// folders that cannot be used, symbolic links, two runs into one folder and Ctrl-C, each with
// its status and message and nothing said to be written that is not whole.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <vector>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "pictures/picture_test.h"
#include "testing/program_test.h"
#include "testing/shell.h"
#include "testing/temp_folder.h"
#include "testing/tools.h"

namespace {

using jaryo::test::file_bytes;
using jaryo::test::run_shell;
using jaryo::test::ShellRun;

// What a shell command left: its standard output and error and its status.
struct Ran {
    std::string out;
    std::string err;
    int status;
};

class RunDraw : public ::testing::Test {
   protected:
    void SetUp() override {
        std::string program = PROGRAM(list_edit);
        bin_ = program.substr(0, program.rfind('/'));
    }

    // Runs `command` through sh with JARYO_BIN set, so that ./run uses this build's programs.
    Ran run(const std::string& command) {
        const ShellRun ran =
            run_shell("JARYO_BIN='" + bin_ + "' " + command + " 2> '" + temp_ / "err" + "' < /dev/null");
        return {ran.out, file_bytes(temp_ / "err"), ran.status};
    }

    // Runs `command` through sh in the test's folder, with this build's programs and tools, in
    // `locale`; its standard input is /dev/null unless it redirects its own.
    Ran run_here(const std::string& command, const std::string& locale = "C.UTF-8") {
        std::ofstream(folder_ + "/command.sh") << command << "\n";
        mkdir((folder_ + "/tmp").c_str(), 0755);
        const ShellRun ran = run_shell("cd '" + folder_ + "' && JARYO_BIN='" + bin_ + "' TMPDIR='" + folder_ +
                                       "/tmp' LC_ALL=" + locale + " sh command.sh 2> err < /dev/null");
        return {ran.out, file_bytes(folder_ + "/err"), ran.status};
    }

    // The names in the folder `path` below the test's folder, sorted, | separated; "-" when
    // there is no such folder. The test's folder itself is listed without what run_here keeps there.
    std::string names_in(const std::string& path) {
        DIR* dir = opendir((folder_ + "/" + path).c_str());
        if (dir == nullptr) return "-";
        std::vector<std::string> names;
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            bool aside =
                name == "." || name == ".." ||
                (path.empty() && (name == "out" || name == "err" || name == "tmp" || name == "command.sh"));
            if (!aside) names.push_back(name);
        }
        closedir(dir);
        std::sort(names.begin(), names.end());
        std::string joined;
        for (const std::string& name : names) joined += (joined.empty() ? "" : "|") + name;
        return joined;
    }

    // A build of the test's own, the folder `fake` in its folder, with this build's launcher, page
    // tool and drawing builds but for list_edit's, which is the shell script `script` (run in its
    // work folder) when that is not empty.
    void fake_build(const std::string& fake, const std::string& script) {
        const std::string path = folder_ + "/" + fake;
        for (const char* made : {"", "/bin", "/bin/draw", "/tools"}) mkdir((path + made).c_str(), 0755);
        std::system(("cp '" + bin_ + "/../programs.tsv' '" + path + "/programs.tsv' && ln -s '" + bin_ +
                     "'/draw/* '" + path + "/bin/draw/'")
                        .c_str());
        for (const char* tool : {"/tools/jaryo_page", "/tools/jaryo_run"})
            symlink((bin_ + "/.." + tool).c_str(), (path + tool).c_str());
        if (script.empty()) return;
        unlink((path + "/bin/draw/list_edit").c_str());
        std::ofstream(path + "/bin/draw/list_edit")
            << "#!/bin/sh\ncd \"$JARYO_PICTURES\" && " << script << "\necho trace\n";
        chmod((path + "/bin/draw/list_edit").c_str(), 0755);
    }

    const jaryo::test::TempFolder temp_{"jaryo-run-draw"};
    const std::string folder_ = temp_.path().string();
    std::string bin_;
};

const char kRun[] = "'" JARYO_RUN_SCRIPT "'";

// The line number of the first line of the source `path` (below the source folder, where ./run
// is) that holds `text`, or "" when none does.
std::string line_of(const std::string& path, const std::string& text) {
    const std::string run = JARYO_RUN_SCRIPT;
    std::istringstream source(file_bytes(run.substr(0, run.rfind('/') + 1) + path));
    int number = 0;
    for (std::string line; std::getline(source, line);) {
        ++number;
        if (line.find(text) != std::string::npos) return std::to_string(number);
    }
    return "";
}

// Keys for bst_menu: `count` insertions of letters from `first` on, then the quitting choice.
// Each insertion takes a picture.
std::string bst_keys(int count, char first = 'A') {
    std::string keys;
    for (int k = 0; k < count; ++k)
        keys += "1\n" + std::string(1, static_cast<char>(first + (k * 7) % 26)) + "\n";
    return keys + "5\n";
}

}  // namespace

namespace {

TEST_F(RunDraw, PrintsTheTraceInUtf8AndWritesOneSvgPerPicture) {
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("dot"), "dot (Debian: apt-get install graphviz)");
    std::string pictures = temp_ / "pictures";
    Ran ran = run("'" JARYO_RUN_SCRIPT "' --draw list_edit '" + pictures + "'");
    EXPECT_EQ(ran.status, 0) << ran.err;
    // The last line of the trace, in UTF-8: "L = (금, 수, 월) \n".
    const std::string last_line = "L = (\xea\xb8\x88, \xec\x88\x98, \xec\x9b\x94) \n";
    ASSERT_GE(ran.out.size(), last_line.size()) << ran.err;
    EXPECT_EQ(ran.out.substr(ran.out.size() - last_line.size()), last_line);
    // Each picture says what it shows, and steps.tsv lists them with the hook that took each
    // (UTF-8, spelled out: 월, 수, 일 삽입 / 수 탐색: 찾음 / 금 삽입 / 일 삭제 / 연결 리스트 L).
    const char* const kCaptions[] = {
        "\xec\x9b\x94, \xec\x88\x98, \xec\x9d\xbc \xec\x82\xbd\xec\x9e\x85",
        "\xec\x88\x98 \xed\x83\x90\xec\x83\x89: \xec\xb0\xbe\xec\x9d\x8c",
        "\xea\xb8\x88 \xec\x82\xbd\xec\x9e\x85",
        "\xec\x9d\xbc \xec\x82\xad\xec\xa0\x9c",
        "\xec\x97\xb0\xea\xb2\xb0 \xeb\xa6\xac\xec\x8a\xa4\xed\x8a\xb8 L",
    };
    const std::string print =
        "lists/linked_list.cpp\t" + line_of("lists/linked_list.cpp", "JARYO_PICTURE(list_shown(list));");
    const std::string search =
        "lists/list_edit_main.cpp\t" + line_of("lists/list_edit_main.cpp", "JARYO_PICTURE(list_shown(L));");
    const std::string kHooks[] = {print, search, print, print, print};
    std::string listed, steps = "step\tpicture\tcaption\tsource file\tline\n";
    for (int k = 0; k < 5; ++k) {
        const std::string file = "list_edit-0" + std::to_string(k + 1) + ".svg";
        std::string svg = file_bytes(pictures + "/" + file);
        listed += "wrote " + pictures + "/" + file + "\n";
        steps += std::to_string(k + 1) + "\t" + file + "\t" + kCaptions[k] + "\t" + kHooks[k] + "\n";
        EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << file;
        EXPECT_NE(svg.find("<title>" + std::string(kCaptions[k]) + "</title>"), std::string::npos) << file;
    }
    EXPECT_EQ(ran.err, listed + "wrote " + pictures + "/steps.tsv\n");
    EXPECT_EQ(file_bytes(pictures + "/steps.tsv"), steps);

    // A second run replaces the pictures of the first, and leaves other files alone.
    std::ofstream(pictures + "/list_edit-09.svg") << "old";
    std::ofstream(pictures + "/notes.txt") << "mine";
    EXPECT_EQ(run("'" JARYO_RUN_SCRIPT "' --draw list_edit '" + pictures + "'").status, 0);
    EXPECT_EQ(access((pictures + "/list_edit-09.svg").c_str(), F_OK), -1);
    EXPECT_EQ(file_bytes(pictures + "/notes.txt"), "mine");
}

TEST_F(RunDraw, WithoutGraphvizSaysWhatToInstallAndEndsWithStatusTwo) {
    // A PATH with the tools ./run uses, but no dot.
    std::string tools = temp_ / "tools";
    mkdir(tools.c_str(), 0755);
    for (const char* tool : {"bash", "sh", "dirname", "awk", "grep", "cut", "sed", "tr", "cat", "mktemp",
                             "rm", "mkdir", "sort", "head", "iconv", "nproc", "locale"}) {
        std::string link =
            "p=$(command -v " + std::string(tool) + ") && ln -s \"$p\" '" + tools + "/" + tool + "'";
        std::system(link.c_str());
    }
    Ran ran =
        run("PATH='" + tools + "' bash '" JARYO_RUN_SCRIPT "' --draw list_edit '" + temp_ / "pictures" + "'");
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_NE(ran.err.find("graphviz"), std::string::npos) << ran.err;
    EXPECT_EQ(ran.err.find('\n'), ran.err.size() - 1) << ran.err;  // one line
}

TEST_F(RunDraw, EachInputAndFolderHasItsStatusMessageAndFiles) {
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("dot"), "dot (Debian: apt-get install graphviz)");
    const std::string run = kRun;
    std::ofstream(folder_ + "/target.txt") << "mine";
    symlink("target.txt", (folder_ + "/link.html").c_str());
    struct Case {
        std::string command;  // run by sh in the test's folder
        int status;
        std::string err;      // what standard error holds (a part of it)
        std::string listing;  // the test's folder afterwards (out, err and tmp aside), or a folder's
        std::string listed;   // ... the folder listed, "" for the test's folder
    } cases[] = {
        // Keys that are no UTF-8, or hold a character CP949 lacks: refused alike by both modes.
        {"printf '1\\n\\377\\n5\\n' | " + run + " --draw bst_menu D", 1,
         "./run: the keys for bst_menu are not UTF-8 text that CP949 can hold (line 2).\n"
         "./run: no pictures written for bst_menu.\n",
         "link.html|target.txt", ""},
        {"printf '1\\n\\377\\n5\\n' | " + run + " --page bst_menu", 1,
         "./run: the keys for bst_menu are not UTF-8 text that CP949 can hold (line 2).\n"
         "./run: no page written for bst_menu.\n",
         "link.html|target.txt", ""},
        {"printf '2\\n\\354\\202\\254\\360\\237\\230\\200\\n\\n5\\n\\n' | " + run +
             " --draw word_dictionary D",
         1, "(line 2).\n./run: no pictures written for word_dictionary.\n", "link.html|target.txt", ""},
        // Standard input a folder, or closed.
        {run + " --draw bst_menu D < /", 1,
         "./run: cannot read the keys for bst_menu: Is a directory.\n./run: no pictures written for "
         "bst_menu.\n",
         "link.html|target.txt", ""},
        {run + " --page bst_menu <&-", 1,
         "./run: cannot read the keys for bst_menu: Bad file descriptor.\n./run: no page written for "
         "bst_menu.\n",
         "link.html|target.txt", ""},
        // A symbolic link in the page's place is replaced, the file it points to left alone.
        {run + " --page list_build link.html", 0, "Wrote " + folder_ + "/link.html.\n",
         "link.html|target.txt", ""},
        // A folder whose name starts with -.
        {run + " --draw list_build -- -pics", 0, "wrote -pics/list_build-05.svg\nwrote -pics/steps.tsv\n",
         "list_build-01.svg|list_build-02.svg|list_build-03.svg|list_build-04.svg|list_build-05.svg|steps."
         "tsv",
         "-pics"},
        // The default places are in the current folder, and the page's is said absolute.
        {run + " --draw list_build", 0, "wrote list_build-pictures/list_build-01.svg\n",
         "link.html|list_build-pictures|target.txt", ""},
        {run + " --page list_build", 0, "Wrote " + folder_ + "/list_build.html.\n",
         "link.html|list_build.html|target.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        for (const char* made : {"D", "-pics", "list_build-pictures", "list_build.html", "bst_menu.html"})
            std::system(("cd '" + folder_ + "' && rm -rf -- '" + made + "'").c_str());
        std::system(
            ("rm -f '" + folder_ + "/link.html' && ln -s target.txt '" + folder_ + "/link.html'").c_str());
        Ran ran = run_here(c.command);
        EXPECT_EQ(ran.status, c.status) << ran.err;
        EXPECT_NE(ran.err.find(c.err), std::string::npos) << ran.err;
        EXPECT_EQ(names_in(c.listed), c.listing);
        EXPECT_EQ(names_in("tmp"), "");  // no work folder left behind
        EXPECT_EQ(file_bytes(folder_ + "/target.txt"), "mine");
    }
    // The messages in Korean under a Korean locale (this file's literals are CP949: the UTF-8
    // bytes are spelled out).
    Ran korean = run_here("printf '\\377\\n' | " + run + " --draw bst_menu D", "ko_KR.UTF-8");
    EXPECT_EQ(korean.status, 1);
    EXPECT_EQ(korean.err.substr(korean.err.find("./run: ")),
              "./run: bst_menu \xed\x94\x84\xeb\xa1\x9c\xea\xb7\xb8\xeb\x9e\xa8\xec\x97\x90 \xec\xa4\x84 "
              "\xec\x9e\x85\xeb\xa0\xa5\xec\x9d\xb4 CP949\xeb\xa1\x9c \xeb\xb0\x94\xea\xbf\x80 \xec\x88\x98 "
              "\xec\x9e\x88\xeb\x8a\x94 UTF-8 \xea\xb8\x80\xec\x9d\xb4 "
              "\xec\x95\x84\xeb\x8b\x99\xeb\x8b\x88\xeb\x8b\xa4(1\xeb\xb2\x88\xec\xa7\xb8 \xec\xa4\x84).\n"
              "./run: bst_menu \xed\x94\x84\xeb\xa1\x9c\xea\xb7\xb8\xeb\x9e\xa8\xec\x9d\x98 "
              "\xea\xb7\xb8\xeb\xa6\xbc\xec\x9d\x80 \xec\x93\xb0\xec\xa7\x80 "
              "\xec\x95\x8a\xec\x95\x98\xec\x8a\xb5\xeb\x8b\x88\xeb\x8b\xa4.\n");
}

TEST_F(RunDraw, TwoRunsIntoOneFolderEachLeaveAWholeSetOfPictures) {
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("dot"), "dot (Debian: apt-get install graphviz)");
    // Two sessions alike but for their letters, capitals or small, which their pictures show.
    std::ofstream(folder_ + "/capitals.txt") << bst_keys(40, 'A');
    std::ofstream(folder_ + "/small.txt") << bst_keys(40, 'a');
    const std::string run = kRun;
    // While another holds the folder, a run waits for it, and says so.
    mkdir((folder_ + "/W").c_str(), 0755);
    // The other holds it from before this run starts (held is made inside the lock) until this
    // run has said that it waits (or, should it never say so, for a minute).
    Ran waited = run_here(
        "(flock W sh -c 'touch held; i=0; until grep -q Waiting err || [ $i -ge 1200 ]; do sleep 0.05; "
        "i=$((i+1)); done' &); while [ ! -e held ]; do sleep 0.05; done; " +
        run + " --draw list_build W > /dev/null");
    EXPECT_EQ(waited.status, 0);
    EXPECT_EQ(waited.err.rfind(
                  "Waiting for another ./run that is writing into W ...\nwrote W/list_build-01.svg\n", 0),
              0u)
        << waited.err;
    for (int round = 0; round < 3; ++round) {
        Ran both = run_here(
            "(" + run + " --draw bst_menu D < capitals.txt > /dev/null 2> a.err; echo $? > a.status) & " +
            run + " --draw bst_menu D < small.txt > /dev/null 2> b.err; echo $? > b.status; wait");
        EXPECT_EQ(file_bytes(folder_ + "/a.status") + file_bytes(folder_ + "/b.status"), "0\n0\n")
            << both.err;
        // The folder holds the 40 pictures of one run, each whole, and its steps.tsv.
        std::string listing = names_in("D");
        EXPECT_EQ(std::count(listing.begin(), listing.end(), '|'), 40) << listing;
        int capitals = 0, small = 0;
        for (int k = 1; k <= 40; ++k) {
            char name[64];
            std::snprintf(name, sizeof name, "/D/bst_menu-%02d.svg", k);
            std::string svg = file_bytes(folder_ + name);
            EXPECT_NE(svg.find("</svg>"), std::string::npos) << name;
            if (svg.find(">A</text>") != std::string::npos) ++capitals;
            if (svg.find(">a</text>") != std::string::npos) ++small;
        }
        EXPECT_TRUE((capitals == 40 && small == 0) || (capitals == 0 && small == 40))
            << capitals << " " << small;
    }
}

// Waits until `ready` holds, looking every millisecond; false after a minute (scaled) without.
template <typename Ready>
bool wait_for(Ready ready) {
    for (long k = 0; k < jaryo::test::time_limit_ms(60000); ++k) {
        if (ready()) return true;
        usleep(1000);
    }
    return false;
}

TEST_F(RunDraw, CtrlCTermOrHupAtAnyStageStopsAtOnceAndLeavesNothing) {
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("dot"), "dot (Debian: apt-get install graphviz)");
    std::ofstream(folder_ + "/keys.txt") << bst_keys(3000);
    mkfifo((folder_ + "/keys.fifo").c_str(), 0600);
    const int held_keys = open((folder_ + "/keys.fifo").c_str(), O_RDWR | O_CLOEXEC);  // never closed: no end
    mkdir((folder_ + "/tmp").c_str(), 0755);
    mkdir((folder_ + "/W").c_str(), 0755);
    mkdir((folder_ + "/S").c_str(), 0755);
    std::ofstream(folder_ + "/S/index.html") << "old";
    // The stages, each known by what the test sees of it.
    auto work_folder = [&] {
        const std::string work = names_in("tmp");
        return work != "-" && !work.empty() && work.find('|') == std::string::npos;
    };
    auto rendering = [&] {
        return work_folder() && names_in("tmp/" + names_in("tmp")).find(".svg") != std::string::npos;
    };
    // A drawing build that runs until it is stopped, once it has begun.
    fake_build("fake", ": > begun; exec sleep 600");
    auto drawing = [&] {
        return work_folder() && names_in("tmp/" + names_in("tmp")).find("begun") != std::string::npos;
    };
    auto waiting = [&] {
        return file_bytes(folder_ + "/err").find("Waiting for another") != std::string::npos;
    };
    // A site whose third page waits, once the first two are written: its live mode's module is
    // a FIFO.
    fake_build("site", "");
    std::system(("mkdir -p '" + folder_ + "/site/wasm/bin/draw' && mkfifo '" + folder_ +
                 "/site/wasm/bin/draw/array_3d.wasm'")
                    .c_str());
    // Once the tool opens that FIFO, the test holds it open, so that the tool waits there, and
    // lets it go once the signal is sent.
    int site_fifo = -1;
    auto writing_site = [&] {
        site_fifo =
            open((folder_ + "/site/wasm/bin/draw/array_3d.wasm").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        return site_fifo >= 0;
    };
    struct Case {
        const char* mode;  // with this build's programs, or with "fake/" or "site/" before it that build's
        const char* keys;
        std::function<bool()> stage;
        int signal_number;
        const char* before = "";  // what standard error holds before the line that says it stopped
    } cases[] = {
        // Reading keys that do not end.
        {"--draw bst_menu D", "keys.fifo", work_folder, SIGINT},
        // Running the drawing build.
        {"fake/ --draw list_edit D", "/dev/null", drawing, SIGTERM},
        {"fake/ --page list_edit D.html", "/dev/null", drawing, SIGINT},
        // Rendering the pictures.
        {"--draw bst_menu D", "keys.txt", rendering, SIGINT},
        {"--page bst_menu D.html", "keys.txt", rendering, SIGINT},
        {"--draw bst_menu D", "keys.txt", rendering, SIGTERM},
        {"--page bst_menu D.html", "keys.txt", rendering, SIGHUP},
        // Waiting for a folder another run holds.
        {"--draw list_build W", "/dev/null", waiting, SIGTERM,
         "Waiting for another ./run that is writing into W ...\n"},
        // Writing the pages of a site.
        {"site/ --page --all S", "/dev/null", writing_site, SIGINT},
        {"site/ --page --all S", "/dev/null", writing_site, SIGHUP},
    };
    const int held_folder = open((folder_ + "/W").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(held_folder, LOCK_EX), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + strsignal(c.signal_number));
        std::ofstream(folder_ + "/err").close();
        pid_t child = fork();
        if (child == 0) {
            setpgid(0, 0);  // a process group of its own, as a terminal's job has
            std::string mode = c.mode;
            std::string build_bin = bin_;
            if (mode.find("/ ") != std::string::npos) {
                build_bin = folder_ + "/" + mode.substr(0, mode.find("/ ")) + "/bin";
                mode.erase(0, mode.find("/ ") + 2);
            }
            setenv("JARYO_BIN", build_bin.c_str(), 1);
            setenv("JARYO_CONSOLE", "/bin/false", 1);
            setenv("TMPDIR", (folder_ + "/tmp").c_str(), 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            std::string line = "cd '" + folder_ + "' && exec " + std::string(kRun) + " " + mode + " < " +
                               c.keys + " > out 2> err";
            execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        setpgid(child, child);
        EXPECT_TRUE(wait_for(c.stage)) << file_bytes(folder_ + "/err");
        kill(-child, c.signal_number);
        if (site_fifo >= 0) close(site_fifo);
        site_fifo = -1;
        timespec sent{}, ended{};
        clock_gettime(CLOCK_MONOTONIC, &sent);
        int status = 0;
        waitpid(child, &status, 0);
        clock_gettime(CLOCK_MONOTONIC, &ended);
        ASSERT_TRUE(WIFSIGNALED(status)) << file_bytes(folder_ + "/err");
        EXPECT_EQ(WTERMSIG(status), c.signal_number);
        EXPECT_LT(ended.tv_sec - sent.tv_sec,
                  jaryo::test::time_limit_ms(20000) / 1000);  // a guard against a hang
        const char* stop = c.signal_number == SIGINT   ? "Ctrl-C"
                           : c.signal_number == SIGHUP ? "SIGHUP"
                                                       : "SIGTERM";
        EXPECT_EQ(file_bytes(folder_ + "/err"),
                  std::string(c.before) + "./run: stopped by " + stop + "; nothing more was written.\n");
        EXPECT_EQ(names_in("tmp"), "");
        EXPECT_EQ(names_in("D"), "-");
        EXPECT_EQ(names_in("W"), "");
        EXPECT_EQ(names_in("S"), "index.html");  // the old site, nothing of the new
        EXPECT_EQ(file_bytes(folder_ + "/S/index.html"), "old");
        EXPECT_EQ(access((folder_ + "/D.html").c_str(), F_OK), -1);
    }
    close(held_folder);
    close(held_keys);
}

TEST_F(RunDraw, AFullDiskIsAFailureWithTheProgramsOwnMessageInUtf8) {
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("dot"), "dot (Debian: apt-get install graphviz)");
    // A disk of 12 KiB, 8 of them taken: the drawing run's trace does not fit.
    const std::string disk = folder_ + "/tmp";
    mkdir(disk.c_str(), 0755);
    if (std::system(("mount -t tmpfs -o size=12k tmpfs '" + disk + "' 2> /dev/null").c_str()) != 0)
        GTEST_SKIP() << "needs to mount a small tmpfs (root)";
    std::system(("head -c 8192 /dev/zero > '" + disk + "/taken'").c_str());
    for (const char* mode : {"--page list_build out.html", "--draw list_build P"}) {
        Ran ran = run_here(std::string(kRun) + " " + mode);
        EXPECT_EQ(ran.status, 1) << mode;
        // The program's own message, CP949 from the program, reaches the terminal in UTF-8 (after
        // the picture runtime's, when a picture was lost first).
        EXPECT_NE(ran.err.find("\xed\x91\x9c\xec\xa4\x80 \xec\xb6\x9c\xeb\xa0\xa5\xec\x97\x90"),
                  std::string::npos)
            << ran.err;
        EXPECT_EQ(ran.err.find("Wrote"), std::string::npos) << ran.err;
        EXPECT_EQ(names_in(""), "") << mode;
        EXPECT_EQ(names_in("tmp"), "taken") << mode;
    }
    // The disk full to the last byte, as the pictures' folder: nothing half written lands there.
    std::system(("cat /dev/zero > '" + disk + "/rest' 2> /dev/null").c_str());
    mkdir((disk + "/P").c_str(), 0755);
    for (const char* mode : {"--draw list_build tmp/P", "--page list_build tmp/P/x.html"}) {
        Ran ran = run_here("TMPDIR=" + folder_ + " " + std::string(kRun) + " " + mode);
        EXPECT_EQ(ran.status, 1) << mode;
        EXPECT_NE(ran.err.find("No space left on device"), std::string::npos) << ran.err;
        EXPECT_EQ(ran.err.find("rote"), std::string::npos) << ran.err;
        EXPECT_EQ(names_in("tmp/P"), "") << mode;
    }
    std::system(("umount '" + disk + "'").c_str());
}

TEST_F(RunDraw, AnEmptyFolderOrFileNameIsAUsageError) {
    for (const char* mode : {"--draw list_edit ''", "--page list_edit ''", "--page --all ''"}) {
        SCOPED_TRACE(mode);
        Ran ran = run_here(std::string(kRun) + " " + mode);
        EXPECT_EQ(ran.status, 2);
        EXPECT_EQ(ran.err.rfind("usage: jaryo_page ", 0), 0u) << ran.err;
        EXPECT_EQ(names_in(""), "");
        EXPECT_EQ(names_in("tmp"), "");
    }
}

// The numbered pictures of list_edit in D, each "old", with an old one the run has not.
void old_pictures(const std::string& folder) {
    mkdir(folder.c_str(), 0755);
    for (const char* number : {"01", "02", "04", "05", "99"})
        std::ofstream(folder + "/list_edit-" + number + ".svg") << "old";
}

TEST_F(RunDraw, ADeviceFifoOrFolderInTheWayIsLeftAsItIsAndNothingIsWritten) {
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("dot"), "dot (Debian: apt-get install graphviz)");
    const std::string run = kRun;
    mkfifo((folder_ + "/fifo").c_str(), 0644);
    mkdir((folder_ + "/dir").c_str(), 0755);
    symlink("fifo", (folder_ + "/to-fifo").c_str());
    const bool root =
        geteuid() == 0 && mknod((folder_ + "/null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // A folder at the place of the run's picture 03, or of the old picture 99 the run would remove.
    old_pictures(folder_ + "/D");
    mkdir((folder_ + "/D/list_edit-03.svg").c_str(), 0755);
    old_pictures(folder_ + "/E");
    unlink((folder_ + "/E/list_edit-99.svg").c_str());
    mkfifo((folder_ + "/E/list_edit-99.svg").c_str(), 0644);
    mkdir((folder_ + "/S").c_str(), 0755);
    mkdir((folder_ + "/S/index.html").c_str(), 0755);
    struct Case {
        std::string mode;
        std::string refused;  // the file named
        std::string what;     // what is not written
    } cases[] = {
        {"--page list_edit fifo", "./fifo", "page"},
        {"--page list_edit dir", "./dir", "page"},
        {"--page list_edit to-fifo", "./to-fifo", "page"},
        {"--page list_edit null", "./null", "page"},
        {"--draw list_edit D", "D/list_edit-03.svg", "pictures"},
        {"--draw list_edit E", "E/list_edit-99.svg", "pictures"},
        {"--page --all S", "S/index.html", ""},
    };
    const std::string before = names_in("") + " " + names_in("D") + " " + names_in("E") + " " + names_in("S");
    for (const Case& c : cases) {
        if (c.mode.find("null") != std::string::npos && !root) continue;  // mknod needs root
        SCOPED_TRACE(c.mode);
        Ran ran = run_here(run + " " + c.mode);
        EXPECT_EQ(ran.status, 1);
        std::string err = "./run: " + c.refused + " is not a regular file; it is left as it is.\n";
        if (!c.what.empty()) err += "./run: no " + c.what + " written for list_edit.\n";
        EXPECT_EQ(ran.err, err);
        EXPECT_EQ(names_in("") + " " + names_in("D") + " " + names_in("E") + " " + names_in("S"), before);
        EXPECT_EQ(names_in("tmp"), "");
    }
    struct stat info {};
    EXPECT_TRUE(stat((folder_ + "/fifo").c_str(), &info) == 0 && S_ISFIFO(info.st_mode));
    EXPECT_TRUE(stat((folder_ + "/dir").c_str(), &info) == 0 && S_ISDIR(info.st_mode));
    EXPECT_TRUE(!root || (stat((folder_ + "/null").c_str(), &info) == 0 && S_ISCHR(info.st_mode)));
    for (const char* old : {"/D/list_edit-01.svg", "/D/list_edit-99.svg", "/E/list_edit-05.svg"})
        EXPECT_EQ(file_bytes(folder_ + old), "old") << old;
}

TEST_F(RunDraw, AFileSizeLimitIsAFailedWriteThatLeavesNoTemporaryFile) {
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("dot"), "dot (Debian: apt-get install graphviz)");
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("bash"), "bash");
    mkdir((folder_ + "/L").c_str(), 0755);
    // ulimit -f counts KiB in bash: the page (tens of KiB) or the pictures (a few) pass the limit,
    // the keys and the trace do not.
    struct Case {
        const char* command;
        const char* err;
    } cases[] = {
        {"ulimit -f 30; exec {run} --page list_edit L/p.html",
         "./run: cannot write L/p.html: File too large.\n./run: no page written for list_edit.\n"},
        {"ulimit -f 3; exec {run} --draw list_edit L > /dev/null",
         "./run: no pictures written for list_edit.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        std::string command = c.command;
        command.replace(command.find("{run}"), 5, kRun);
        Ran ran = run_here("bash -c \"" + command + "\"");
        EXPECT_EQ(ran.status, 1);
        EXPECT_NE(ran.err.find(c.err), std::string::npos) << ran.err;
        EXPECT_EQ(ran.err.find("rote"), std::string::npos) << ran.err;
        EXPECT_EQ(names_in("L"), "");
        EXPECT_EQ(names_in("tmp"), "");
    }
}

TEST_F(RunDraw, ADrawingRunThatLosesAPictureIsAFailure) {
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("dot"), "dot (Debian: apt-get install graphviz)");
    const std::string picture = "digraph { a -> b }";
    struct Case {
        std::string script;  // run in the work folder
        std::string err;
    } cases[] = {
        // A runtime that wrote its pictures, but lost a line of pictures.tsv, or all of it.
        {"echo '" + picture + "' > list_edit-01.dot; echo '" + picture +
             "' > list_edit-02.dot; printf '01\\t0\\t0\\n' > pictures.tsv",
         "./run: the drawing run of list_edit did not write its picture 02 whole.\n"},
        {"echo '" + picture + "' > list_edit-01.dot; : > pictures.tsv",
         "./run: the drawing run of list_edit did not write its picture 01 whole.\n"},
        // One that listed a picture it wrote empty, or did not write.
        {"echo '" + picture +
             "' > list_edit-01.dot; : > list_edit-02.dot; printf '01\\t0\\t0\\n02\\t0\\t0\\n' > "
             "pictures.tsv",
         "./run: the drawing run of list_edit did not write its picture 02 whole.\n"},
        {"printf '01\\t0\\t0\\n' > pictures.tsv",
         "./run: the drawing run of list_edit did not write its picture 01 whole.\n"},
        // A picture that Graphviz cannot render.
        {"echo 'digraph {' > list_edit-01.dot; printf '01\\t0\\t0\\n' > pictures.tsv",
         "./run: could not render picture 01 of list_edit.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fake_build("fake", c.script);
        for (const char* mode : {"--draw list_edit D", "--page list_edit p.html"}) {
            SCOPED_TRACE(mode);
            old_pictures(folder_ + "/D");
            Ran ran =
                run_here("JARYO_BIN=fake/bin JARYO_CONSOLE=/bin/false " + std::string(kRun) + " " + mode);
            EXPECT_EQ(ran.status, 1);
            // Graphviz's own message comes first, where it has one.
            const std::string err = c.err + (mode[2] == 'd' ? "./run: no pictures written for list_edit.\n"
                                                            : "./run: no page written for list_edit.\n");
            EXPECT_EQ(ran.err.substr(ran.err.find("./run: ")), err);
            EXPECT_EQ(names_in("D"),
                      "list_edit-01.svg|list_edit-02.svg|list_edit-04.svg|list_edit-05.svg|list_edit-99.svg");
            EXPECT_EQ(file_bytes(folder_ + "/D/list_edit-01.svg"), "old");
            EXPECT_EQ(names_in(""), "D|fake");
            EXPECT_EQ(names_in("tmp"), "");
        }
    }
}

TEST_F(RunDraw, UnderAKoreanLegacyLocaleKeysTraceAndMessagesAreInItsEncoding) {
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("dot"), "dot (Debian: apt-get install graphviz)");
    // The locales made for the test alone, from the definitions of glibc's package `locales`.
    const std::string locales = folder_ + "/locales";
    mkdir(locales.c_str(), 0755);
    bool made = true;
    for (const char* charmap : {"EUC-KR", "CP949"})
        made = made && std::system(("localedef -c -i ko_KR -f " + std::string(charmap) + " '" + locales +
                                    "/ko_KR." + charmap + "' > /dev/null 2>&1")
                                       .c_str()) <= 256;
    made = made && access((locales + "/ko_KR.CP949").c_str(), F_OK) == 0 &&
           access((locales + "/ko_KR.EUC-KR").c_str(), F_OK) == 0;
    JARYO_SKIP_WITHOUT(made, "the Korean locale definitions (Debian: apt-get install locales)");
    // A word and its meaning in CP949 (which EUC-KR holds alike), entered, listed and looked up.
    const std::string apple = "\xbb\xe7\xb0\xfa", fruit = "\xb0\xfa\xc0\xcf";
    std::ofstream(folder_ + "/keys.txt") << "2\n"
                                         << apple << "\n"
                                         << fruit << "\n1\n4\n"
                                         << apple << "\n5\n\n";
    for (const char* locale : {"ko_KR.EUC-KR", "ko_KR.CP949"}) {
        for (const char* mode : {"--draw word_dictionary D", "--page word_dictionary p.html"}) {
            SCOPED_TRACE(std::string(locale) + " " + mode);
            std::system(("rm -rf '" + folder_ + "/D' '" + folder_ + "/p.html'").c_str());
            Ran ran = run_here("LOCPATH='" + locales + "' " + std::string(kRun) + " " + mode + " < keys.txt",
                               locale);
            EXPECT_EQ(ran.status, 0) << ran.err;
            // The keys read as typed: the dictionary finds the word with its meaning.
            if (mode[2] == 'd') {
                EXPECT_NE(ran.out.find(apple), std::string::npos) << ran.out;
                EXPECT_NE(ran.out.find(fruit), std::string::npos) << ran.out;
                EXPECT_EQ(ran.out.find("\xea\xb3\xbc"), std::string::npos) << ran.out;  // no UTF-8 of 과
                // "그림을 썼습니다: " in CP949.
                EXPECT_EQ(ran.err.rfind("\xb1\xd7\xb8\xb2\xc0\xbb \xbd\xe8\xbd\xc0\xb4\xcf\xb4\xd9: D/", 0),
                          0u)
                    << ran.err;
            } else {
                EXPECT_NE(file_bytes(folder_ + "/p.html").find("\xea\xb3\xbc\xec\x9d\xbc"),
                          std::string::npos);
                // "페이지를 썼습니다: " in CP949.
                EXPECT_EQ(
                    ran.err.rfind("\xc6\xe4\xc0\xcc\xc1\xf6\xb8\xa6 \xbd\xe8\xbd\xc0\xb4\xcf\xb4\xd9: /", 0),
                    0u)
                    << ran.err;
            }
        }
    }
}

}  // namespace

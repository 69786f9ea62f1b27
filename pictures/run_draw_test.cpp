// ./run --draw and --page as a user runs them: the trace in UTF-8, one SVG per picture, the
// files named on standard error; without Graphviz, one line saying what to install; keys and
// folders that cannot be used, symbolic links, two runs into one folder and Ctrl-C, each with
// its status and message and nothing said to be written that is not whole.
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <vector>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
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

    const jaryo::test::TempFolder temp_{"jaryo-run-draw"};
    const std::string folder_ = temp_.path().string();
    std::string bin_;
};

const char kRun[] = "'" JARYO_RUN_SCRIPT "'";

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
    std::string listed;
    for (const char* number : {"01", "02", "03", "04", "05"}) {
        std::string svg = pictures + "/list_edit-" + number + ".svg";
        listed += "wrote " + svg + "\n";
        EXPECT_EQ(file_bytes(svg).rfind("<?xml", 0), 0u) << svg;
    }
    EXPECT_EQ(ran.err, listed);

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
        {run + " --draw list_build -- -pics", 0, "wrote -pics/list_build-05.svg\n",
         "list_build-01.svg|list_build-02.svg|list_build-03.svg|list_build-04.svg|list_build-05.svg",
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
        // The folder holds the 40 pictures of one run, each whole.
        std::string listing = names_in("D");
        EXPECT_EQ(std::count(listing.begin(), listing.end(), '|'), 39) << listing;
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

TEST_F(RunDraw, CtrlCTermOrHupWhilePicturesRenderStopsAtOnceAndLeavesNothing) {
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("dot"), "dot (Debian: apt-get install graphviz)");
    std::ofstream(folder_ + "/keys.txt") << bst_keys(3000);
    mkdir((folder_ + "/tmp").c_str(), 0755);
    struct Case {
        const char* mode;
        int signal_number;
        const char* err;
    } cases[] = {
        {"--draw bst_menu D", SIGINT, "./run: stopped by Ctrl-C; nothing more was written.\n"},
        {"--page bst_menu D.html", SIGINT, "./run: stopped by Ctrl-C; nothing more was written.\n"},
        {"--draw bst_menu D", SIGTERM, "./run: stopped by SIGTERM; nothing more was written.\n"},
        {"--page bst_menu D.html", SIGHUP, "./run: stopped by SIGHUP; nothing more was written.\n"},
    };
    for (const Case& c : cases) {
        const char* mode = c.mode;
        SCOPED_TRACE(std::string(mode) + " " + strsignal(c.signal_number));
        pid_t child = fork();
        if (child == 0) {
            setpgid(0, 0);  // a process group of its own, as a terminal's job has
            setenv("JARYO_BIN", bin_.c_str(), 1);
            setenv("TMPDIR", (folder_ + "/tmp").c_str(), 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            std::string line =
                "cd '" + folder_ + "' && exec " + std::string(kRun) + " " + mode + " < keys.txt > out 2> err";
            execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        setpgid(child, child);
        // Once the first pictures have rendered in the work folder, the others are rendering.
        for (int k = 0; k < 400; ++k) {
            const std::string work = names_in("tmp");
            if (work != "-" && !work.empty() && names_in("tmp/" + work).find(".svg") != std::string::npos)
                break;
            usleep(50000);
        }
        usleep(300000);
        kill(-child, c.signal_number);
        timespec sent{}, ended{};
        clock_gettime(CLOCK_MONOTONIC, &sent);
        int status = 0;
        waitpid(child, &status, 0);
        clock_gettime(CLOCK_MONOTONIC, &ended);
        const long waited = ended.tv_sec - sent.tv_sec;
        ASSERT_TRUE(WIFSIGNALED(status)) << file_bytes(folder_ + "/err");
        EXPECT_EQ(WTERMSIG(status), c.signal_number);
        EXPECT_LT(waited, jaryo::test::time_limit_ms(5000) / 1000);  // a guard: rendering all takes a minute
        EXPECT_EQ(file_bytes(folder_ + "/err"), c.err);
        EXPECT_EQ(names_in("tmp"), "");
        EXPECT_EQ(names_in("D"), "-");
        EXPECT_EQ(access((folder_ + "/D.html").c_str(), F_OK), -1);
    }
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
        // The program's own message, CP949 from the program, reaches the terminal in UTF-8.
        EXPECT_EQ(ran.err.rfind("\xed\x91\x9c\xec\xa4\x80 \xec\xb6\x9c\xeb\xa0\xa5\xec\x97\x90", 0), 0u)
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

}  // namespace

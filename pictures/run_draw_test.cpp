// ./run --draw as a user runs it: the trace in UTF-8, one SVG per picture, the files named on
// standard error; and without Graphviz, one line saying what to install.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "pictures/picture_test.h"
#include "testing/program_test.h"
#include "testing/temp_folder.h"
#include "testing/tools.h"

namespace {

using jaryo::test::file_bytes;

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
        std::string line = "JARYO_BIN='" + bin_ + "' " + command + " > '" + folder_ / "out" + "' 2> '" +
                           folder_ / "err" + "' < /dev/null";
        int status = std::system(line.c_str());
        return {file_bytes(folder_ / "out"), file_bytes(folder_ / "err"),
                WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

    const jaryo::test::TempFolder folder_{"jaryo-run-draw"};
    std::string bin_;
};

TEST_F(RunDraw, PrintsTheTraceInUtf8AndWritesOneSvgPerPicture) {
    JARYO_SKIP_WITHOUT(jaryo::test::on_path("dot"), "dot (Debian: apt-get install graphviz)");
    std::string pictures = folder_ / "pictures";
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
    std::string tools = folder_ / "tools";
    mkdir(tools.c_str(), 0755);
    for (const char* tool : {"bash", "sh", "dirname", "awk", "grep", "cut", "sed", "tr", "cat", "mktemp",
                             "rm", "mkdir", "sort", "head", "iconv", "nproc", "locale"}) {
        std::string link =
            "p=$(command -v " + std::string(tool) + ") && ln -s \"$p\" '" + tools + "/" + tool + "'";
        std::system(link.c_str());
    }
    Ran ran = run("PATH='" + tools + "' bash '" JARYO_RUN_SCRIPT "' --draw list_edit '" +
                  folder_ / "pictures" + "'");
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_NE(ran.err.find("graphviz"), std::string::npos) << ran.err;
    EXPECT_EQ(ran.err.find('\n'), ran.err.size() - 1) << ran.err;  // one line
}

}  // namespace

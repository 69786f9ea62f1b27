// ./run as a user meets it: its command line, its first runs in a fresh copy of the tree (several
// at once, read-only, with tools missing), a symbolic link to it, and its line for newcomers on a
// terminal. This file is UTF-8: it plays the user, who reads UTF-8.
#include <iconv.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "testing/program_test.h"
#include "testing/temp_folder.h"
#include "testing/tools.h"

namespace {

namespace fs = std::filesystem;
using jaryo::test::on_path;
using jaryo::test::TempFolder;

// --- Running ./run ------------------------------------------------------------------------------

struct Ran {
    std::string out;
    std::string err;
    int status = -1;
};

std::string quoted(const std::string& word) {
    std::string text = "'";
    for (char c : word) text += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The locales of the two languages ./run speaks: a user's in UTF-8, English or Korean (the
// Korean locale need not be installed: the language is read from its name).
const std::string kEnglish = "LC_ALL= LC_MESSAGES= LANG=C.UTF-8 ";
const std::string kKorean = "LC_ALL= LC_MESSAGES= LANG=ko_KR.UTF-8 ";

// Runs the shell command `command` in `folder` with input from /dev/null, in the English locale
// unless the command sets another, and returns what it wrote and its status. A run past ten
// minutes (times the tests' one factor) is ended (status 124): a guard against a hang, long
// enough for a fresh copy's first build on two busy cores, not a timing.
Ran shell(const fs::path& folder, const std::string& command) {
    const TempFolder output("jaryo-run-output");
    const std::string line = "cd " + quoted(folder.string()) + " && " + kEnglish + "timeout " +
                             std::to_string(jaryo::test::time_limit_ms(600000) / 1000) + " sh -c " +
                             quoted(command) + " > " + quoted(output / "out") + " 2> " +
                             quoted(output / "err") + " < /dev/null";
    Ran run;
    const int status = std::system(line.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = read_file(output / "out");
    run.err = read_file(output / "err");
    return run;
}

// The environment that makes ./run start this build's programs instead of building its own.
const std::string kThisBuild =
    "JARYO_BIN=" + quoted(JARYO_BIN_DIR) + " JARYO_CONSOLE=" + quoted(JARYO_CONSOLE_PATH) + " ";

// Runs ./run of the source tree with `arguments` (each one word) on this build's programs, in
// the locale `locale`.
Ran run_script(const std::vector<std::string>& arguments, const std::string& redirect = "",
               const std::string& locale = kEnglish) {
    std::string command = kThisBuild + locale + "./run";
    for (const std::string& argument : arguments) command.append(" ").append(quoted(argument));
    return shell(JARYO_SOURCE_DIR, command + redirect);
}

// A copy of the source tree as a fresh clone has it: no build folders, no repository. Everyone
// may read it, as a clone in a home folder.
fs::path fresh_copy(const TempFolder& scratch) {
    fs::permissions(scratch.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    const fs::path copy = scratch.path() / "jaryo";
    fs::create_directory(copy);
    const Ran tar = shell(JARYO_SOURCE_DIR,
                          "tar --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . | tar -C " +
                              quoted(copy.string()) + " -xf -");
    if (tar.status != 0) ADD_FAILURE() << tar.err;
    return copy;
}

std::string to_cp949(const std::string& utf8) {
    iconv_t convert = iconv_open("CP949", "UTF-8");
    std::string in = utf8;
    std::string out(in.size() * 2, '\0');
    char* from = in.data();
    char* to = out.data();
    std::size_t from_left = in.size();
    std::size_t to_left = out.size();
    iconv(convert, &from, &from_left, &to, &to_left);
    iconv_close(convert);
    out.resize(out.size() - to_left);
    return out;
}

const std::string kListBuildTrace =
    "(1) 공백 리스트 생성하기! \nL = () \n"
    "(2) 리스트에 [수] 노드 삽입하기! \nL = (수) \n"
    "(3) 리스트 마지막에 [금] 노드 삽입하기! \nL = (수, 금) \n"
    "(4) 리스트 첫 번째에 [월] 노드 삽입하기! \nL = (월, 수, 금) \n"
    "(5) 리스트 공간을 해제하여 공백 리스트로 만들기! \nL = () \n";

const std::string kListEditTrace =
    "(1) 리스트에 [월],[수],[일] 노드 삽입하기! \nL = (월, 수, 일) \n"
    "(2) 리스트에서 [수] 노드 탐색하기! \n[수]를 찾았습니다.\n"
    "(3) 리스트의 [수] 뒤에 [금] 노드 삽입하기! \nL = (월, 수, 금, 일) \n"
    "(4) 리스트에서 [일] 노드 삭제하기! \nL = (월, 수, 금) \n"
    "(5) 리스트 순서를 역순으로 바꾸기! \nL = (금, 수, 월) \n";

// The notes a first run may write on standard error, and nothing else.
bool only_notes(const std::string& err) {
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        if (line != "Configuring the build in build/run (first run only) ..." &&
            line != "Waiting for another ./run that is building in build/run ...")
            return false;
    }
    return true;
}

// --- The command line -----------------------------------------------------------------------------

// Each message of the command line, in English and in Korean.
TEST(RunCommandLine, EachOddCommandLineHasItsStatusAndMessageInBothLanguages) {
    const std::string usage =
        "usage: ./run [--utf8 | --cp949] NAME, ./run --tour [FOLDER], ./run --draw NAME [DIR],\n"
        "       ./run --page NAME [FILE], ./run --page --all DIR, ./run -- NAME, ./run --help\n";
    const std::string usage_ko =
        "사용법: ./run [--utf8 | --cp949] NAME, ./run --tour [FOLDER], ./run --draw NAME [DIR],\n"
        "        ./run --page NAME [FILE], ./run --page --all DIR, ./run -- NAME, ./run --help\n";
    const std::string long_name(50000, 'a');
    const std::string missing_bin = std::string(JARYO_BIN_DIR) + "/no/such/folder";
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string err;     // the whole of standard error, in English
        std::string err_ko;  // and in Korean
        std::string environment = "";
    } cases[] = {
        {{"-x"}, 2, "./run: unknown option '-x'\n" + usage, "./run: 모르는 옵션입니다: '-x'\n" + usage_ko},
        {{"--list"},
         2,
         "./run: unknown option '--list'\n" + usage,
         "./run: 모르는 옵션입니다: '--list'\n" + usage_ko},
        {{"list_edit", "--fast"},
         2,
         "./run: unknown option '--fast'\n" + usage,
         "./run: 모르는 옵션입니다: '--fast'\n" + usage_ko},
        {{"list_edit", "list_build"},
         2,
         "./run: 'list_build' is one argument too many\n" + usage,
         "./run: 인자가 하나 많습니다: 'list_build'\n" + usage_ko},
        {{"--help", "list_edit"},
         2,
         "./run: 'list_edit' is one argument too many\n" + usage,
         "./run: 인자가 하나 많습니다: 'list_edit'\n" + usage_ko},
        {{"--utf8"},
         2,
         "./run: --utf8 needs a name\n" + usage,
         "./run: --utf8 뒤에 프로그램 이름이 필요합니다\n" + usage_ko},
        {{"--cp949"},
         2,
         "./run: --cp949 needs a name\n" + usage,
         "./run: --cp949 뒤에 프로그램 이름이 필요합니다\n" + usage_ko},
        {{"--tour", "lists", "trees"},
         2,
         "./run: 'trees' is one argument too many\n" + usage,
         "./run: 인자가 하나 많습니다: 'trees'\n" + usage_ko},
        {{"--tour", "--utf8"},
         2,
         "./run: --utf8 and --tour do not go together\n" + usage,
         "./run: --utf8 옵션과 --tour 옵션은 함께 쓸 수 없습니다\n" + usage_ko},
        {{"--utf8", "--cp949", "list_edit"},
         2,
         "./run: --cp949 and --utf8 do not go together\n" + usage,
         "./run: --cp949 옵션과 --utf8 옵션은 함께 쓸 수 없습니다\n" + usage_ko},
        {{"--draw"},
         2,
         "./run: --draw needs a name\n" + usage,
         "./run: --draw 뒤에 프로그램 이름이 필요합니다\n" + usage_ko},
        {{"--draw", "list_edit", "pictures", "more"},
         2,
         "./run: 'more' is one argument too many\n" + usage,
         "./run: 인자가 하나 많습니다: 'more'\n" + usage_ko},
        {{"--draw", "--tour"},
         2,
         "./run: --tour and --draw do not go together\n" + usage,
         "./run: --tour 옵션과 --draw 옵션은 함께 쓸 수 없습니다\n" + usage_ko},
        {{"--draw", "list_bild"},
         2,
         "There is no program called 'list_bild'.\nDid you mean: list_build, list_edit?\n"
         "./run with no name lists them all.\n",
         "'list_bild'라는 프로그램은 없습니다.\n비슷한 이름: list_build, list_edit\n"
         "이름 없이 ./run만 치면 전체 목록이 나옵니다.\n"},
        {{"--page"},
         2,
         "./run: --page needs a name\n" + usage,
         "./run: --page 뒤에 프로그램 이름이 필요합니다\n" + usage_ko},
        {{"--page", "--all"},
         2,
         "./run: --page --all needs a folder\n" + usage,
         "./run: --page --all 뒤에 폴더가 필요합니다\n" + usage_ko},
        {{"--all", "site"},
         2,
         "./run: --all goes with --page only\n" + usage,
         "./run: --all은 --page와만 함께 씁니다\n" + usage_ko},
        {{"--page", "list_edit", "a.html", "b.html"},
         2,
         "./run: 'b.html' is one argument too many\n" + usage,
         "./run: 인자가 하나 많습니다: 'b.html'\n" + usage_ko},
        {{"--page", "--all", "site", "more"},
         2,
         "./run: 'more' is one argument too many\n" + usage,
         "./run: 인자가 하나 많습니다: 'more'\n" + usage_ko},
        {{"--page", "list_edt"},
         2,
         "There is no program called 'list_edt'.\nDid you mean: list_edit?\n./run with no name lists them "
         "all.\n",
         "'list_edt'라는 프로그램은 없습니다.\n비슷한 이름: list_edit\n이름 없이 ./run만 치면 전체 목록이 "
         "나옵니다.\n"},
        {{"--tour", "list"},
         2,
         "There is no folder called 'list'. The folders: foundations arrays lists stacks queues trees graphs "
         "sorting searching.\n",
         "'list'라는 폴더는 없습니다. 폴더 목록: foundations arrays lists stacks queues trees graphs "
         "sorting searching.\n"},
        // Names are plain strings: a pattern matches nothing.
        {{".*"},
         2,
         "There is no program called '.*'.\n./run with no name lists them all.\n",
         "'.*'라는 프로그램은 없습니다.\n이름 없이 ./run만 치면 전체 목록이 나옵니다.\n"},
        {{"list_ed.t"},
         2,
         "There is no program called 'list_ed.t'.\nDid you mean: list_edit?\n./run with no name lists them "
         "all.\n",
         "'list_ed.t'라는 프로그램은 없습니다.\n비슷한 이름: list_edit\n이름 없이 ./run만 치면 전체 목록이 "
         "나옵니다.\n"},
        {{"list_edt"},
         2,
         "There is no program called 'list_edt'.\nDid you mean: list_edit?\n./run with no name lists them "
         "all.\n",
         "'list_edt'라는 프로그램은 없습니다.\n비슷한 이름: list_edit\n이름 없이 ./run만 치면 전체 목록이 "
         "나옵니다.\n"},
        {{""},
         2,
         "There is no program called ''.\n./run with no name lists them all.\n",
         "''라는 프로그램은 없습니다.\n이름 없이 ./run만 치면 전체 목록이 나옵니다.\n"},
        {{"--", "--tour"},
         2,
         "There is no program called '--tour'.\n./run with no name lists them all.\n",
         "'--tour'라는 프로그램은 없습니다.\n이름 없이 ./run만 치면 전체 목록이 나옵니다.\n"},
        {{long_name},
         2,
         "There is no program called '" + long_name.substr(0, 64) +
             "...'.\n./run with no name lists them all.\n",
         "'" + long_name.substr(0, 64) +
             "...'라는 프로그램은 없습니다.\n이름 없이 ./run만 치면 전체 목록이 나옵니다.\n"},
        {{"list_edit"},
         1,
         "./run: JARYO_BIN names the folder " + missing_bin + ", which does not exist.\n",
         "./run: JARYO_BIN이 가리키는 폴더 " + missing_bin + "가 없습니다.\n",
         "JARYO_BIN=" + quoted(missing_bin) + " "},
    };
    // The drawing modes look for Graphviz before anything else: a stand-in lets their cases
    // reach the argument checks on a machine without it.
    const TempFolder tools("jaryo-run-tools");
    write_file(tools / "dot", "#!/bin/sh\nexit 0\n");
    fs::permissions(tools / "dot", fs::perms::owner_all);
    const std::string with_dot = "PATH=" + quoted(tools.path().string()) + ":$PATH ";
    for (const Case& c : cases) {
        const std::string shown = c.arguments.empty() ? "" : c.arguments[0].substr(0, 20);
        for (const auto& [locale, err] : {std::pair{kEnglish, c.err}, std::pair{kKorean, c.err_ko}}) {
            const Ran run = run_script(c.arguments, "", locale + c.environment + with_dot);
            EXPECT_EQ(run.status, c.status) << locale << shown;
            EXPECT_EQ(run.err, err) << locale << shown;
            EXPECT_EQ(run.out, "") << locale << shown;
        }
    }
    // -- ends the options: what follows is a name.
    const Ran named = run_script({"--utf8", "--", "list_edit"});
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(named.out, kListEditTrace);
    EXPECT_EQ(named.err, "");
}

// The locale's messages decide the language: LC_ALL, else LC_MESSAGES, else LANG.
TEST(RunCommandLine, TheLanguageIsTheLocalesMessages) {
    const std::string korean = "'x'라는 프로그램은 없습니다.\n";
    const std::string english = "There is no program called 'x'.\n";
    const struct {
        std::string locale;
        std::string first_line;
    } cases[] = {
        {"LC_ALL=ko_KR.UTF-8 LC_MESSAGES=C LANG=C ", korean},
        {"LC_ALL=C.UTF-8 LC_MESSAGES=ko_KR.UTF-8 LANG=ko_KR.UTF-8 ", english},
        {"LC_ALL= LC_MESSAGES=ko_KR.UTF-8 LANG=C.UTF-8 ", korean},
        {"LC_ALL= LC_MESSAGES= LANG=ko_KR.eucKR ", to_cp949(korean)},  // in the locale's encoding
        {"LC_ALL= LC_MESSAGES= LANG=ko_KR.CP949 ", to_cp949(korean)},
        {"LC_ALL= LC_MESSAGES=ko_KR.UTF-8 LANG=C.UTF-8 LC_CTYPE=ko_KR.euc-kr ", to_cp949(korean)},
        {"LC_ALL= LC_MESSAGES= LANG=ko ", korean},
        {"LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 ", english},
        {"LC_ALL= LC_MESSAGES= LANG= ", english},
        {"LC_ALL= LC_MESSAGES= LANG=kok_IN ", english},  // Konkani is not Korean
    };
    for (const auto& c : cases) {
        const Ran run = run_script({"x"}, "", c.locale);
        // (bash itself may warn first that the locale is not installed)
        EXPECT_NE(run.err.find(c.first_line), std::string::npos) << c.locale << run.err;
    }
}

// In a UTF-8 locale a program speaks UTF-8 both ways, whatever its output and input are; --cp949
// gives its own bytes both ways.
TEST(RunEncoding, UTF8BothWaysByDefaultAndTheProgramsOwnBytesWithCp949) {
    const std::string own = shell(JARYO_BIN_DIR, "./list_edit").out;
    ASSERT_EQ(own, to_cp949(kListEditTrace));
    const std::string session = "2\n사과\n과일\n1\n5\n\n";  // a word, its meaning, the listing
    const std::string listed = "\n사과 : 과일\n";
    const struct {
        std::string keys;  // piped in (none: /dev/null)
        std::string arguments;
        std::string out;  // the whole output, or, with `part`, a part of it
        bool part;
    } cases[] = {
        {"", "list_edit", kListEditTrace, false},
        {"", "--utf8 list_edit", kListEditTrace, false},
        {"", "--cp949 list_edit", own, false},
        {session, "word_dictionary", listed, true},
        {session, "--utf8 word_dictionary", listed, true},
        {to_cp949(session), "--cp949 word_dictionary", to_cp949(listed), true},
        // 가 reaches the program as CP949, two bytes.
        {"ab가\n", "string_length", "길이 = 4 \n", true},
        {to_cp949("ab가\n"), "--cp949 string_length", to_cp949("길이 = 4 \n"), true},
    };
    for (const auto& c : cases) {
        for (const std::string& locale : {kEnglish, kKorean}) {
            const std::string keys = c.keys.empty() ? "" : "printf %s " + quoted(c.keys) + " | ";
            const Ran run = shell(JARYO_SOURCE_DIR, keys + locale + kThisBuild + "./run " + c.arguments);
            EXPECT_EQ(run.status, 0) << c.arguments << ": " << run.err;
            EXPECT_EQ(run.err, "") << c.arguments;
            if (c.part)
                EXPECT_NE(run.out.find(c.out), std::string::npos) << c.arguments << ":\n" << run.out;
            else
                EXPECT_EQ(run.out, c.out) << c.arguments;
        }
    }
    // A CP949 locale (installed or not) reads the programs' own bytes, without the bridge.
    const Ran own_locale = shell(JARYO_SOURCE_DIR, "LC_ALL=ko_KR.CP949 " + kThisBuild + "./run list_edit");
    EXPECT_EQ(own_locale.status, 0) << own_locale.err;
    EXPECT_EQ(own_locale.out, own);
}

// The columns a line takes on a terminal: a Hangul syllable (three bytes in UTF-8) takes two.
std::size_t columns(const std::string& line) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(line[i]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        width += (byte >= 0xE0) ? 2 : 1;
    }
    return width;
}

TEST(RunCommandLine, HelpNamesEveryOptionInOneLineEachInBothLanguages) {
    const struct {
        std::string locale;
        std::string first_line;
        const char* readme;
    } languages[] = {{kEnglish, "Usage: ./run [OPTION] [NAME | FOLDER]\n", "README.md"},
                     {kKorean, "사용법: ./run [옵션] [NAME | FOLDER]\n", "README.ko.md"}};
    for (const auto& language : languages) {
        for (const char* option : {"--help", "-h"}) {
            const Ran help = run_script({option}, "", language.locale);
            EXPECT_EQ(help.status, 0);
            EXPECT_EQ(help.err, "");
            EXPECT_EQ(help.out.rfind(language.first_line, 0), 0u) << help.out;
            for (const char* line :
                 {"\n  ./run NAME ", "\n  ./run --utf8 NAME ", "\n  ./run --cp949 NAME ",
                  "\n  ./run --tour [FOLDER] ", "\n  ./run --draw NAME [DIR] ", "\n  ./run -h, --help ",
                  "\n  ./run -- NAME ", "\n  ./run --page NAME [FILE] ", "\n  ./run --page --all DIR "})
                EXPECT_NE(help.out.find(line), std::string::npos) << line;
            // After the blank line, one line an option: each names its command, within 80 columns.
            const std::string options = help.out.substr(help.out.find("\n\n") + 2);
            std::istringstream lines(options);
            for (std::string line; std::getline(lines, line);) {
                EXPECT_LE(columns(line), 80u) << line;
                EXPECT_TRUE(line.rfind("  ./run", 0) == 0 || line.rfind("  JARYO_", 0) == 0) << line;
            }
            // The README of the language shows the same lines.
            std::string indented;
            std::istringstream again(options);
            for (std::string line; std::getline(again, line);) indented += "  " + line + "\n";
            EXPECT_NE(read_file(fs::path(JARYO_SOURCE_DIR) / language.readme).find(indented),
                      std::string::npos)
                << language.readme;
        }
    }
}

TEST(RunCommandLine, TheListMarksTheKeyboardProgramsAndFitsEightyColumnsInBothLanguages) {
    const struct {
        std::string locale;
        std::string header;
    } languages[] = {
        {kEnglish, "The programs (./run NAME starts one; * marks those that read the keyboard):\n"},
        {kKorean, "프로그램 목록 (./run NAME으로 실행, *는 키보드로 입력을 받는 프로그램):\n"}};
    for (const auto& language : languages) {
        const Ran list = run_script({}, "", language.locale);
        EXPECT_EQ(list.status, 0);
        EXPECT_EQ(list.err, "");
        EXPECT_EQ(list.out.rfind(language.header + "\nfoundations/\n", 0), 0u) << list.out;
        std::istringstream lines(list.out);
        int marked = 0;
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(columns(line), 80u) << line;
            if (line.rfind("  ", 0) == 0 && line.find(" * ") != std::string::npos) ++marked;
        }
        EXPECT_EQ(marked, 5) << list.out;
        EXPECT_NE(list.out.find("\n  bst_menu             * "), std::string::npos) << list.out;
        EXPECT_NE(list.out.find("\n  list_edit              "), std::string::npos) << list.out;
    }
    // A CP949 or EUC-KR locale reads the same list in CP949.
    const std::string korean = run_script({}, "", kKorean).out;
    for (const char* locale : {"LC_ALL= LC_MESSAGES= LANG=ko_KR.CP949 ", "LC_ALL=ko_KR.EUC-KR "}) {
        const Ran list = run_script({}, "", locale);
        EXPECT_EQ(list.status, 0) << locale;
        EXPECT_EQ(list.out, to_cp949(korean)) << locale;
    }
}

// A Korean summary (the list's fifth column) is shown under a Korean locale, wrapped by the
// columns it takes; the English one elsewhere, and where the Korean one is missing.
TEST(RunCommandLine, KoreanSummariesAreShownAndWrappedByTheirColumns) {
    const TempFolder scratch("jaryo-run-test");
    fs::create_directory(scratch.path() / "bin");
    fs::create_directory(scratch.path() / "tools");  // the launcher of this build, beside that list
    fs::create_symlink(fs::path(JARYO_BIN_DIR) / ".." / "tools" / "jaryo_run",
                       scratch.path() / "tools" / "jaryo_run");
    const std::string korean =
        "가나다라마 바사아자차 카타파하가 나다라마바 사아자차카 타파하가나 다라마바사 아자차카타";
    write_file(scratch.path() / "programs.tsv", "one\tlists\twaits\tan English summary\t" + korean +
                                                    "\t-\t-\t-\n"
                                                    "two\tlists\tkeyboard\tno Korean one\t-\t-\t-\t-\n");
    const std::string bin = "JARYO_BIN=" + quoted((scratch.path() / "bin").string()) + " ";
    const Ran english = shell(JARYO_SOURCE_DIR, kEnglish + bin + "./run");
    EXPECT_NE(english.out.find("\n  one   an English summary\n  two * no Korean one\n"), std::string::npos)
        << english.out;
    const Ran shown = shell(JARYO_SOURCE_DIR, kKorean + bin + "./run");
    // Seven columns before the words, six words of ten with their blanks: 73; a seventh gives 84.
    EXPECT_NE(shown.out.find("\n  one   가나다라마 바사아자차 카타파하가 나다라마바 사아자차카 타파하가나\n"
                             "        다라마바사 아자차카타\n  two * no Korean one\n"),
              std::string::npos)
        << shown.out;
}

TEST(RunCommandLine, TourOfOneFolderSaysWhichProgramsItLeftOut) {
    const Ran korean = run_script({"--tour", "foundations/"}, "", kKorean);
    EXPECT_EQ(korean.status, 0) << korean.err;
    const std::string left_out =
        "\n\n키보드로 입력을 받아서 빠진 프로그램(./run NAME으로 하나씩 실행하십시오): string_length "
        "(foundations/), student_input (foundations/), factorial_trace (foundations/).\n";
    ASSERT_GE(korean.out.size(), left_out.size());
    EXPECT_EQ(korean.out.substr(korean.out.size() - left_out.size()), left_out);

    const Ran tour = run_script({"--tour", "foundations/"});
    EXPECT_EQ(tour.status, 0) << tour.err;
    EXPECT_EQ(tour.err, "");
    EXPECT_NE(tour.out.find("\n========== type_sizes (foundations/): "), std::string::npos);
    EXPECT_EQ(tour.out.find("\n========== factorial_trace"), std::string::npos);
    EXPECT_EQ(tour.out.find("(arrays/)"), std::string::npos);
    const std::string end =
        "\n\nLeft out, since they read the keyboard (start each with ./run NAME): string_length "
        "(foundations/), "
        "student_input (foundations/), factorial_trace (foundations/).\n";
    ASSERT_GE(tour.out.size(), end.size());
    EXPECT_EQ(tour.out.substr(tour.out.size() - end.size()), end);
}

TEST(RunCommandLine, ASymbolicLinkToTheScriptWorksFromAnyFolder) {
    const TempFolder scratch("jaryo-run-test");
    fs::create_directory(scratch.path() / "bin");
    fs::create_symlink(fs::path(JARYO_SOURCE_DIR) / "run", scratch.path() / "bin" / "jaryo");
    fs::create_symlink("bin/jaryo", scratch.path() / "again");  // a relative link to the link
    for (const char* link : {"bin/jaryo", "./again", "again"}) {
        const std::string call = std::string(link) == "again" ? "PATH=.:$PATH again" : link;
        const Ran run = shell(scratch.path(), kThisBuild + call + " --utf8 list_edit");
        EXPECT_EQ(run.status, 0) << link << ": " << run.err;
        EXPECT_EQ(run.out, kListEditTrace) << link;
    }
}

// --- First runs in a fresh copy ---------------------------------------------------------------------

TEST(RunFirstRuns, FourAtOnceOnAFreshCopyAreAllExact) {
    const TempFolder scratch("jaryo-run-test");
    const fs::path copy = fresh_copy(scratch);
    const std::vector<std::string> commands = {"./run --utf8 list_edit", "./run list_edit",
                                               "./run --cp949 list_build", "./run --tour lists"};
    std::string together;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const std::string name = quoted((scratch.path() / std::to_string(i)).string());
        together += "{ " + commands[i] + " > " + name + ".out 2> " + name + ".err; echo $? > " + name +
                    ".status; } &\n";
    }
    const Ran all = shell(copy, together + "wait");
    ASSERT_EQ(all.status, 0) << all.err;
    std::vector<Ran> runs;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const fs::path name = scratch.path() / std::to_string(i);
        runs.push_back({read_file(name.string() + ".out"), read_file(name.string() + ".err"),
                        std::stoi(read_file(name.string() + ".status"))});
        EXPECT_EQ(runs[i].status, 0) << commands[i] << ": " << runs[i].err;
        EXPECT_TRUE(only_notes(runs[i].err)) << commands[i] << ": " << runs[i].err;
    }
    EXPECT_EQ(runs[0].out, kListEditTrace);
    EXPECT_EQ(runs[1].out, kListEditTrace);             // into a file too, in the locale's UTF-8
    EXPECT_EQ(runs[2].out, to_cp949(kListBuildTrace));  // the program's own bytes
    // The tour is the four list programs, each as it runs alone now that all is built.
    std::string tour;
    for (const char* name : {"list_build", "list_edit", "circular_list", "doubly_list"}) {
        const Ran alone = shell(copy, std::string("./run --utf8 ") + name + " < /dev/null");
        EXPECT_EQ(alone.err, "") << name;
        const std::size_t header = runs[3].out.find(std::string("\n========== ") + name + " (lists/): ");
        ASSERT_NE(header, std::string::npos) << name;
        tour +=
            runs[3].out.substr(header, runs[3].out.find('\n', header + 1) + 1 - header) + alone.out + "\n";
    }
    EXPECT_EQ(runs[3].out, tour);
    EXPECT_NE(tour.find(kListEditTrace), std::string::npos);
}

// A build that fails, that cannot be made, or whose folder goes away never starts the program
// an earlier build left behind.
TEST(RunFirstRuns, NoBuildNoProgram) {
    const TempFolder scratch("jaryo-run-test");
    const fs::path copy = fresh_copy(scratch);
    ASSERT_EQ(shell(copy, "./run --utf8 list_build").out, kListBuildTrace);

    // Read-only (read by nobody, since root writes anywhere): what the last build made runs as
    // long as nothing changed; what would need a build says where it would build.
    const auto read_only = [&](const std::string& call) {
        std::system(("chmod -R a-w " + quoted(copy.string())).c_str());
        const std::string as_user =
            geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
        Ran run = shell(copy, as_user + call);
        std::system(("chmod -R u+w " + quoted(copy.string())).c_str());
        return run;
    };
    const std::string cannot_write =
        "./run builds in " + copy.string() + "/build/run, but cannot write there: Permission denied.\n";
    Ran run = read_only("./run --utf8 list_build");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kListBuildTrace);
    run = read_only("./run --utf8 list_edit");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, cannot_write);

    const fs::path source = copy / "lists" / "list_build_main.cpp";
    const std::string program = read_file(source);
    write_file(source, program + "\nnot C++ at all\n");
    for (const char* call : {"./run --utf8 list_build", "./run"}) {
        run = read_only(call);
        EXPECT_EQ(run.status, 1) << call;
        EXPECT_EQ(run.out, "") << call;
        EXPECT_EQ(run.err, cannot_write) << call;
    }
    run = shell(copy, "./run --utf8 list_build");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("not C++ at all"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\n./run: The build failed (the messages are above).\n"), std::string::npos)
        << run.err;

    // A build tool that removes the build folder and fails, as `rm -rf build` during a build does.
    write_file(source, program);
    fs::create_directory(scratch.path() / "tools");
    write_file(scratch.path() / "tools" / "ninja",
               "#!/bin/sh\nrm -rf \"$2\"\nexit 1\n");  // ninja -C FOLDER ...
    fs::permissions(scratch.path() / "tools" / "ninja", fs::perms::owner_all);
    const std::string tools = "PATH=" + quoted((scratch.path() / "tools").string()) + ":$PATH ";
    const Ran removed = shell(copy, tools + "./run --utf8 list_build");
    EXPECT_EQ(removed.status, 1);
    EXPECT_EQ(removed.out, "");
    EXPECT_EQ(removed.err, "./run: " + copy.string() +
                               "/build/run was removed while it was building; ./run again builds it anew.\n");
}

// What the live mode needs, installed after the first run, is noticed by the next: the build
// configures anew and the pages have their live mode from then on.
TEST(RunFirstRuns, LiveModeInstalledLaterIsNoticedByTheNextRun) {
    const TempFolder scratch("jaryo-run-test");
    const fs::path copy = fresh_copy(scratch);
    fs::remove_all(copy / "pages" / "live" / "node_modules");  // as before npm ci
    const fs::path missing = copy / "build" / "run" / "live_mode_missing.txt";
    Ran run = shell(copy, "./run");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(read_file(missing).find("graphviz\n"), std::string::npos);
    // What npm ci --prefix pages/live leaves, as far as the configure step looks.
    const fs::path graphviz = copy / "pages" / "live" / "node_modules" / "@viz-js" / "viz" / "dist";
    fs::create_directories(graphviz);
    write_file(graphviz / "viz-global.js", "// Graphviz for the browser\n");
    run = shell(copy, "./run");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(read_file(missing).find("graphviz"), std::string::npos) << read_file(missing);
}

// Without Ninja the build is make's; once Ninja is there, the build folder is made anew for it.
TEST(RunFirstRuns, MakeBuildsWithoutNinjaAndNinjaTakesOverOnceInstalled) {
    const TempFolder scratch("jaryo-run-test");
    const fs::path copy = fresh_copy(scratch);
    const fs::path tools = scratch.path() / "tools";  // every command of the system but ninja
    fs::create_directory(tools);
    for (const char* folder : {"/usr/bin", "/bin"}) {
        if (fs::is_symlink(folder)) continue;  // /bin is /usr/bin on merged systems
        for (const fs::directory_entry& tool : fs::directory_iterator(folder)) {
            const fs::path link = tools / tool.path().filename();
            if (tool.path().filename() != "ninja" && !fs::exists(fs::symlink_status(link)))
                fs::create_symlink(tool.path(), link);
        }
    }
    const Ran with_make = shell(copy, "PATH=" + quoted(tools.string()) + " ./run --utf8 list_edit");
    EXPECT_EQ(with_make.status, 0) << with_make.err;
    EXPECT_EQ(with_make.out, kListEditTrace);
    EXPECT_TRUE(fs::exists(copy / "build" / "run" / "Makefile"));

    const Ran with_ninja = shell(copy, "./run --utf8 list_edit");
    EXPECT_EQ(with_ninja.status, 0) << with_ninja.err;
    EXPECT_EQ(with_ninja.out, kListEditTrace);
    EXPECT_EQ(with_ninja.err,
              "Ninja is installed now: build/run is made anew for it.\n"
              "Configuring the build in build/run (first run only) ...\n");
    EXPECT_TRUE(fs::exists(copy / "build" / "run" / "build.ninja"));
}

TEST(RunFirstRuns, AMissingToolIsNamedInOneLine) {
    const TempFolder scratch("jaryo-run-test");
    const fs::path copy = fresh_copy(scratch);
    // A PATH of the usual tools, without cmake and without any compiler.
    const fs::path tools = scratch.path() / "tools";
    fs::create_directory(tools);
    const auto link_tool = [&](const std::string& tool) {
        const std::string where = shell(".", "command -v " + tool).out;
        fs::create_symlink(where.substr(0, where.size() - 1), tools / tool);
    };
    for (const char* tool : {"sh", "bash", "env", "mkdir", "flock", "find", "awk", "cat", "sort", "touch",
                             "readlink", "timeout", "nproc", "rm"})
        link_tool(tool);
    const std::string path = "PATH=" + quoted(tools.string()) + " ";
    Ran run = shell(copy, path + "./run list_edit");
    EXPECT_EQ(run.status, 1);
    const std::string cmake_needed =
        "./run needs CMake 3.25 or newer to build the programs (pip install cmake, or your distribution's "
        "backports)";
    EXPECT_EQ(run.err, cmake_needed + ".\n");

    write_file(tools / "cmake", "#!/bin/sh\necho 'cmake version 3.22.1'\n");
    fs::permissions(tools / "cmake", fs::perms::owner_all);
    run = shell(copy, path + "./run list_edit");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, cmake_needed + "; this one is 3.22.1.\n");

    fs::remove(tools / "cmake");
    link_tool("cmake");
    run = shell(copy, path + "./run list_edit");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "./run needs a C++ compiler to build the programs (apt-get install g++).\n");

    // The configure step names them too.
    run = shell(copy, path + "cmake -S . -B build/none");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("jaryo needs a C++ compiler: apt-get install g++ (or set CXX)."),
              std::string::npos)
        << run.err;
    run = shell(copy, "cmake -S . -B build/no-gtest -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Tests need GoogleTest: apt-get install libgtest-dev, or -DBUILD_TESTING=OFF"),
              std::string::npos)
        << run.err;
}

// --- On a terminal ----------------------------------------------------------------------------------

// What a terminal showed while the shell command `command` ran on it in `folder` (in UTF-8),
// with the keys `keys` typed once `prompt` had shown (at once for an empty prompt), and the
// run's status.
struct Screen {
    std::string shown;
    int status = -1;
};

Screen on_terminal(const fs::path& folder, const std::string& command, const std::string& prompt,
                   const std::string& keys) {
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) {
        setenv("LC_ALL", "C.UTF-8", 1);
        if (chdir(folder.c_str()) != 0) _exit(126);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Screen screen;
    bool typed = false;
    // A guard against a hang, not a timing: a first run may build for minutes on a busy machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd fd{master, POLLIN, 0};
        if (poll(&fd, 1, 100) > 0) {
            char chunk[4096];
            const ssize_t n = read(master, chunk, sizeof chunk);
            if (n <= 0) break;  // the last process holding the terminal has ended
            screen.shown.append(chunk, static_cast<std::size_t>(n));
        }
        if (!typed && screen.shown.find(prompt) != std::string::npos) {
            if (write(master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) break;
            typed = true;
        }
    }
    kill(child, SIGKILL);  // does nothing once it has ended
    int status = 0;
    waitpid(child, &status, 0);
    screen.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    close(master);
    return screen;
}

TEST(RunOnATerminal, OneLineSaysHowToGoOnBeforeTheProgramStarts) {
    const char kWaits[] = "(Enter goes on at each pause, Ctrl-D ends input, Ctrl-C stops.)\r\n";
    const char kMenu[] = "(Enter goes on, Ctrl-D ends input, Ctrl-C stops; menu choice 5 quits.)\r\n";
    const Screen steps =
        on_terminal(JARYO_SOURCE_DIR, kThisBuild + "./run list_build", "L = () ", "\r\r\r\r\r");
    EXPECT_EQ(steps.status, 0);
    EXPECT_EQ(steps.shown.rfind(std::string(kWaits) + "(1) 공백 리스트 생성하기! \r\n", 0), 0u)
        << steps.shown;
    // The menu programs end with the choice the line names.
    const Screen menu = on_terminal(JARYO_SOURCE_DIR, kThisBuild + "./run bst_menu", "메뉴입력 >> ", "5\r");
    EXPECT_EQ(menu.status, 0);
    EXPECT_EQ(menu.shown.rfind(kMenu, 0), 0u) << menu.shown;
    const Screen dictionary =
        on_terminal(JARYO_SOURCE_DIR, kThisBuild + "./run word_dictionary", "5 : 종료", "5\r\r");
    EXPECT_EQ(dictionary.status, 0) << dictionary.shown;
    EXPECT_EQ(dictionary.shown.rfind(kMenu, 0), 0u) << dictionary.shown;
    // In Korean, the same lines.
    const Screen korean =
        on_terminal(JARYO_SOURCE_DIR, kKorean + kThisBuild + "./run list_build", "L = () ", "\r\r\r\r\r");
    EXPECT_EQ(korean.shown.rfind("(Enter: 다음 단계, Ctrl-D: 입력 끝내기, Ctrl-C: 멈추기)\r\n(1) ", 0), 0u)
        << korean.shown;
    const Screen korean_menu =
        on_terminal(JARYO_SOURCE_DIR, kKorean + kThisBuild + "./run bst_menu", "메뉴입력 >> ", "5\r");
    EXPECT_EQ(
        korean_menu.shown.rfind("(Enter: 계속, Ctrl-D: 입력 끝내기, Ctrl-C: 멈추기, 메뉴 5: 끝내기)\r\n", 0),
        0u)
        << korean_menu.shown;
    // Into a pipe the terminal shows only what the program prints, and the trace has none of it.
    const Screen piped =
        on_terminal(JARYO_SOURCE_DIR, kThisBuild + "./run --utf8 list_build | cat", "", "\r\r\r\r\r");
    EXPECT_EQ(piped.status, 0) << piped.shown;
    EXPECT_EQ(piped.shown.find("Enter goes on"), std::string::npos) << piped.shown;
}

TEST(RunOnATerminal, DrawAndPageOfAKeyboardProgramRunItLiveAndDrawThatSession) {
    JARYO_SKIP_WITHOUT(on_path("dot"), "dot (Debian: apt-get install graphviz)");
    JARYO_SKIP_WITHOUT(access(JARYO_BIN_DIR "/draw/word_dictionary", X_OK) == 0,
                       "the drawing builds (JARYO_DRAWINGS=ON)");
    const TempFolder scratch("jaryo-run-test");
    struct Case {
        std::string mode;
        std::string made;  // what the session leaves in the scratch folder
    } cases[] = {{"--draw word_dictionary D", "D/word_dictionary-01.svg"},
                 {"--page word_dictionary D.html", "D.html"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The menu shows before anything is typed; the keys answer it as they would ./run word_dictionary.
        const Screen screen =
            on_terminal(scratch.path(), kThisBuild + quoted(JARYO_SOURCE_DIR "/run") + " " + c.mode,
                        "5 : 종료", "2\rapple\r사과\r1\r5\r\r");
        EXPECT_EQ(screen.status, 0) << screen.shown;
        EXPECT_NE(screen.shown.find("(word_dictionary starts now: type what it reads"), std::string::npos)
            << screen.shown;
        EXPECT_NE(screen.shown.find("apple : 사과"), std::string::npos) << screen.shown;
        const std::string made = read_file(scratch.path() / c.made);
        EXPECT_NE(made.find("apple"), std::string::npos) << c.made;
        EXPECT_NE(made.find("사과"), std::string::npos) << c.made;
    }
}

// A page written without live mode says, after its "Wrote", what the live mode lacks and how to
// add it, as the build's configure step found it; a page with everything says nothing more.
TEST(RunPage, APageWithoutLiveModeSaysWhatItLacks) {
    JARYO_SKIP_WITHOUT(on_path("dot"), "dot (Debian: apt-get install graphviz)");
    JARYO_SKIP_WITHOUT(access(JARYO_BIN_DIR "/draw/list_edit", X_OK) == 0,
                       "the drawing builds (JARYO_DRAWINGS=ON)");
    // A build folder of this build's programs and tools whose configure step found `missing`.
    const TempFolder build("jaryo-run-build");
    fs::create_directory(build / "bin");  // whose .. is that folder: its entries are links
    for (const fs::directory_entry& entry : fs::directory_iterator(JARYO_BIN_DIR))
        fs::create_symlink(entry.path(), build.path() / "bin" / entry.path().filename());
    fs::create_symlink(fs::path(JARYO_BIN_DIR) / ".." / "tools", build / "tools");
    fs::copy_file(fs::path(JARYO_BIN_DIR) / ".." / "programs.tsv", build / "programs.tsv");
    const std::string clang =
        "clang for WebAssembly (apt-get install clang lld wasi-libc libc++-14-dev-wasm32 "
        "libc++abi-14-dev-wasm32 "
        "libclang-rt-14-dev-wasm32)";
    const std::string graphviz = "Graphviz for the browser (npm ci --prefix pages/live)";
    const std::string clang_ko =
        "WebAssembly용 clang(apt-get install clang lld wasi-libc libc++-14-dev-wasm32 "
        "libc++abi-14-dev-wasm32 "
        "libclang-rt-14-dev-wasm32)";
    const std::string graphviz_ko = "브라우저용 Graphviz(npm ci --prefix pages/live)";
    const struct {
        std::string missing;
        std::string note;     // after "Wrote ...", in English
        std::string note_ko;  // and in Korean
    } cases[] = {
        {"graphviz\n", "./run: the page has no live mode: it needs " + graphviz + ".\n",
         "./run: 이 페이지에는 라이브 모드가 없습니다. 필요한 것: " + graphviz_ko + ".\n"},
        {"clang\ngraphviz\n",
         "./run: the page has no live mode: it needs " + clang + " and " + graphviz + ".\n",
         "./run: 이 페이지에는 라이브 모드가 없습니다. 필요한 것: " + clang_ko + ", " + graphviz_ko + ".\n"},
        {"clang\n", "./run: the page has no live mode: it needs " + clang + ".\n",
         "./run: 이 페이지에는 라이브 모드가 없습니다. 필요한 것: " + clang_ko + ".\n"},
    };
    const TempFolder here("jaryo-run-test");
    for (const auto& c : cases) {
        write_file(build / "live_mode_missing.txt", c.missing);
        for (const auto& [locale, wrote, note] :
             {std::tuple{kEnglish, "Wrote " + (here / "p.html") + ".\n", c.note},
              std::tuple{kKorean, "페이지를 썼습니다: " + (here / "p.html") + "\n", c.note_ko}}) {
            const Ran run =
                shell(here.path(), locale + "JARYO_BIN=" + quoted(build / "bin") + " " +
                                       quoted(JARYO_SOURCE_DIR "/run") + " --page list_edit p.html");
            EXPECT_EQ(run.status, 0) << c.missing;
            EXPECT_EQ(run.err, wrote + note) << c.missing;
        }
    }
    // A keyboard program's live session starts the program itself: without it, nothing is written.
    fs::remove(build.path() / "bin" / "bst_menu");
    const Screen missing = on_terminal(here.path(),
                                       "JARYO_BIN=" + quoted(build / "bin") + " " +
                                           quoted(JARYO_SOURCE_DIR "/run") + " --page bst_menu b.html",
                                       "", "");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.shown,
              "./run: " + (build / "bin") +
                  "/bst_menu is not there (was build/run removed?); ./run again builds it.\r\n");
    EXPECT_FALSE(fs::exists(here.path() / "b.html"));
}

// On a fresh copy the drawing mode of a keyboard program builds the program too, for the live
// session it starts; with the program's build removed, or the whole bin/, it builds it again.
TEST(RunOnATerminal, DrawOfAKeyboardProgramOnAFreshCopyBuildsWhatItRuns) {
    JARYO_SKIP_WITHOUT(on_path("dot"), "dot (Debian: apt-get install graphviz)");
    const TempFolder scratch("jaryo-run-test");
    const fs::path copy = fresh_copy(scratch);
    fs::remove_all(copy / "pages" / "live" / "node_modules");  // no browser build: not needed here
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const Screen screen =
            on_terminal(copy, "./run --draw factorial_trace D", "정수를 입력하세요 : ", "4\r\x04");
        EXPECT_EQ(screen.status, 0) << screen.shown;
        EXPECT_NE(screen.shown.find("fact(4) 함수 호출!"), std::string::npos) << screen.shown;
        EXPECT_TRUE(fs::exists(copy / "D" / "factorial_trace-01.svg")) << screen.shown;
        if (round == 0) fs::remove(copy / "build" / "run" / "bin" / "factorial_trace");
        if (round == 1) fs::remove_all(copy / "build" / "run" / "bin");
    }
}

TEST(RunOnATerminal, AFirstRunShowsWhichTargetItBuildsAndAtWhichStep) {
    const TempFolder scratch("jaryo-run-test");
    const fs::path copy = fresh_copy(scratch);
    const Screen first = on_terminal(copy, "./run --tour lists > /dev/null", "", "");
    EXPECT_EQ(first.status, 0) << first.shown;
    const std::size_t shown = first.shown.find("\r\x1b[KBuilding list_edit (step ");
    ASSERT_NE(shown, std::string::npos) << first.shown;
    EXPECT_NE(first.shown.find(" of ", shown), std::string::npos) << first.shown;
    // The last step's line is cleared away, so that nothing is left for the program to print after.
    EXPECT_EQ(first.shown.substr(first.shown.size() - 4), "\r\x1b[K") << first.shown;
}

}  // namespace

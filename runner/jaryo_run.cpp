// jaryo_run: ./run once the build is found. ./run (run.cmd on Windows) finds or makes the build
// folder, builds this launcher in it and starts it with the user's arguments as they were typed;
// everything else is here: the command line, the program list, the tour, the line for
// newcomers, the names close to a mistyped one, and the drawing and page modes, which it hands
// over to the page tool once it has what they need.
//
// Where things are: the launcher lies in tools/ of its build folder, beside the bridge
// (jaryo_console) and the page tool (jaryo_page); the programs in bin/ of the same folder and
// the program list in programs.tsv. JARYO_BIN (a folder of built programs; its build's
// programs.tsv beside it) and JARYO_CONSOLE (the bridge) name others, and then nothing is
// built. JARYO_ROOT is the source folder ./run lives in. What a mode needs and the last build
// has not made (the list of what it made is the build folder's .built, current when ./run sets
// JARYO_RUN_STAMP to it) is built by ./run again, called with JARYO_RUN_BUILD_ONLY=1 and the
// targets as its arguments.
//
// Everything it says is in the user's language (runner/language.h) and encoding: a CP949 or
// EUC-KR locale reads CP949. Its status: 0, or the program's; 1 when something failed; 2 for a
// command line it does not take.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "console/converter.h"
#include "pages/page.h"
#include "runner/language.h"

namespace {

// --- Messages and output -------------------------------------------------------------------------

enum class Message {
    usage,
    help,
    unknown_option,  // option
    not_together,    // option, mode
    needs_name,      // mode
    needs_folder,    //
    all_alone,       //
    one_too_many,    // argument
    output_lost,     // reason
    no_list,         // file
    empty_list,      // file
    bad_list,        // file, what is wrong
    no_program,      // name
    did_you_mean,    // names
    list_them,       //
    no_folder,       // folder, the folders
    not_built,       // file
    cannot_start,    // file, reason
    list_header,     //
    hint_waits,      //
    hint_menu,       // choice
    all_keyboard,    // folder
    tour_failed,     // name
    left_out,        // programs
    needs_graphviz,  // mode
    count
};

const char* const kEnglish[] = {
    "usage: ./run [--utf8 | --cp949] NAME, ./run --tour [FOLDER], ./run --draw NAME [DIR],\n"
    "       ./run --page NAME [FILE], ./run --page --all DIR, ./run -- NAME, ./run --help",
    "Usage: ./run [OPTION] [NAME | FOLDER]\n"
    "Builds the jaryo programs in build/run and starts them.\n"
    "\n"
    "  ./run                      lists the programs (* marks those that read keys)\n"
    "  ./run NAME                 builds NAME and starts it, in your encoding\n"
    "  ./run --cp949 NAME         the same, in the programs' own CP949 both ways\n"
    "  ./run --utf8 NAME          the same, in UTF-8 whatever the locale\n"
    "  ./run --tour [FOLDER]      each program (of FOLDER) that reads only its waits\n"
    "  ./run --draw NAME [DIR]    NAME's trace and a picture of each step, in DIR\n"
    "  ./run --page NAME [FILE]   NAME's lesson page: its steps beside their pictures\n"
    "  ./run --page --all DIR     a lesson page of every program, and DIR/index.html\n"
    "  ./run -h, --help           prints this help\n"
    "  ./run -- NAME              ends the options: a name may then start with -\n"
    "  JARYO_BIN=DIR              starts the programs built in DIR, building nothing",
    "./run: unknown option '{1}'",
    "./run: {1} and --{2} do not go together",
    "./run: --{1} needs a name",
    "./run: --page --all needs a folder",
    "./run: --all goes with --page only",
    "./run: '{1}' is one argument too many",
    "./run: cannot write its output: {1}",
    "./run: there is no program list {1} (configure that build first).",
    "./run: the program list {1} is empty.",
    "./run: the program list {1} is damaged: {2}.",
    "There is no program called '{1}'.",
    "Did you mean: {1}?",
    "./run with no name lists them all.",
    "There is no folder called '{1}'. The folders: {2}.",
    "./run: {1} is not there (was build/run removed?); ./run again builds it.",
    "./run: cannot start {1}: {2}.",
    "The programs (./run NAME starts one; * marks those that read the keyboard):",
    "(Enter goes on at each pause, Ctrl-D ends input, Ctrl-C stops.)",
    "(Enter goes on, Ctrl-D ends input, Ctrl-C stops; menu choice {1} quits.)",
    "./run: every program of {1}/ reads the keyboard; start each with ./run NAME.",
    "({1} ended with a failure)",
    "Left out, since they read the keyboard (start each with ./run NAME): {1}.",
    "./run --{1} needs Graphviz: install the package graphviz (and fonts-nanum for Korean), on macOS: brew "
    "install graphviz",
};

const char* const kKorean[] = {
    "사용법: ./run [--utf8 | --cp949] NAME, ./run --tour [FOLDER], ./run --draw NAME [DIR],\n"
    "        ./run --page NAME [FILE], ./run --page --all DIR, ./run -- NAME, ./run --help",
    "사용법: ./run [옵션] [NAME | FOLDER]\n"
    "jaryo 프로그램을 build/run에 빌드하고 실행합니다.\n"
    "\n"
    "  ./run                      프로그램 목록 (*는 키보드로 입력을 받는 프로그램)\n"
    "  ./run NAME                 NAME을 빌드해 실행, 입출력은 사용자의 인코딩으로\n"
    "  ./run --cp949 NAME         같은 실행, 입출력은 프로그램의 CP949 바이트 그대로\n"
    "  ./run --utf8 NAME          ./run NAME과 같되, 로캘과 상관없이 UTF-8로\n"
    "  ./run --tour [FOLDER]      기다림만 입력으로 받는 (FOLDER의) 프로그램을 차례로\n"
    "  ./run --draw NAME [DIR]    NAME의 트레이스와 단계마다의 그림을 DIR에\n"
    "  ./run --page NAME [FILE]   NAME의 수업 페이지: 단계마다 그 그림과 함께\n"
    "  ./run --page --all DIR     모든 프로그램의 수업 페이지와 DIR/index.html\n"
    "  ./run -h, --help           이 도움말을 출력\n"
    "  ./run -- NAME              옵션의 끝: 그 뒤의 이름은 -로 시작해도 됨\n"
    "  JARYO_BIN=DIR              빌드하지 않고 DIR에 빌드된 프로그램을 실행",
    "./run: 모르는 옵션입니다: '{1}'",
    "./run: {1} 옵션과 --{2} 옵션은 함께 쓸 수 없습니다",
    "./run: --{1} 뒤에 프로그램 이름이 필요합니다",
    "./run: --page --all 뒤에 폴더가 필요합니다",
    "./run: --all은 --page와만 함께 씁니다",
    "./run: 인자가 하나 많습니다: '{1}'",
    "./run: 출력을 쓸 수 없습니다: {1}",
    "./run: 프로그램 목록 {1}가 없습니다(그 빌드를 먼저 구성하십시오).",
    "./run: 프로그램 목록 {1}가 비어 있습니다.",
    "./run: 프로그램 목록 {1}가 손상되었습니다: {2}.",
    "'{1}'라는 프로그램은 없습니다.",
    "비슷한 이름: {1}",
    "이름 없이 ./run만 치면 전체 목록이 나옵니다.",
    "'{1}'라는 폴더는 없습니다. 폴더 목록: {2}.",
    "./run: {1}가 없습니다(build/run을 지웠나요?). ./run을 다시 실행하면 빌드합니다.",
    "./run: {1}을(를) 시작하지 못했습니다: {2}.",
    "프로그램 목록 (./run NAME으로 실행, *는 키보드로 입력을 받는 프로그램):",
    "(Enter: 다음 단계, Ctrl-D: 입력 끝내기, Ctrl-C: 멈추기)",
    "(Enter: 계속, Ctrl-D: 입력 끝내기, Ctrl-C: 멈추기, 메뉴 {1}: 끝내기)",
    "./run: {1}/의 프로그램은 모두 키보드로 입력을 받습니다. ./run NAME으로 하나씩 실행하십시오.",
    "({1}: 실패로 끝났습니다)",
    "키보드로 입력을 받아서 빠진 프로그램(./run NAME으로 하나씩 실행하십시오): {1}.",
    "./run --{1}에는 Graphviz가 필요합니다: graphviz 패키지를 설치하십시오(한글 글꼴은 fonts-nanum). "
    "macOS에서는 brew install graphviz",
};

static_assert(sizeof kEnglish / sizeof kEnglish[0] == static_cast<std::size_t>(Message::count));
static_assert(sizeof kKorean / sizeof kKorean[0] == static_cast<std::size_t>(Message::count));

Language language = Language::english;
bool output_in_cp949 = false;  // the user's terminal reads CP949 (a CP949 or EUC-KR locale)

// `utf8`, the launcher's own text, in the user's encoding: as it is, or in CP949 where the
// locale is CP949 or EUC-KR (all of it is there; anything else would show as ?).
std::string for_user(const std::string& utf8) {
    Converter to_cp949{};
    if (!output_in_cp949 || !open_converter(to_cp949, "UTF-8", "CP949", {"?", "?", ""})) return utf8;
    std::string converted = convert(to_cp949, utf8.data(), utf8.size()) + finish(to_cp949);
    close_converter(to_cp949);
    return converted;
}

// The text of `message` in the user's language, filled with `arguments` (given in the user's
// encoding already), in the user's encoding.
std::string text(Message message, const std::vector<std::string>& arguments = {}) {
    const char* const* table = language == Language::korean ? kKorean : kEnglish;
    return fill_message(for_user(table[static_cast<std::size_t>(message)]).c_str(), arguments);
}

bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// One line on standard error.
void notice(Message message, const std::vector<std::string>& arguments = {}) {
    write_all(STDERR_FILENO, text(message, arguments) + "\n");
}

[[noreturn]] void error(Message message, const std::vector<std::string>& arguments = {}) {
    notice(message, arguments);
    std::exit(1);
}

[[noreturn]] void usage_error(Message message, const std::vector<std::string>& arguments = {}) {
    write_all(STDERR_FILENO, text(message, arguments) + "\n" + text(Message::usage) + "\n");
    std::exit(2);
}

// Writes `bytes` to standard output; when the output is lost (a full disk, a closed
// descriptor), says so in one line on standard error and ends with status 1.
void say(const std::string& bytes) {
    if (!write_all(STDOUT_FILENO, bytes)) error(Message::output_lost, {std::strerror(errno)});
}

// The first `most` bytes of `word`, cut where a UTF-8 character begins.
std::string first_bytes(const std::string& word, std::size_t most) {
    if (word.size() <= most) return word;
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) --end;
    return word.substr(0, end);
}

// --- Where things are ----------------------------------------------------------------------------

struct Places {
    std::string root;      // the source folder
    std::string build;     // the build folder, empty with JARYO_BIN
    std::string bin;       // the programs
    std::string registry;  // programs.tsv
    std::string console;   // the bridge
    std::string page_tool;
    std::string stamp;  // what the last build made, one target a line, when current; else empty
};

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".")
           : slash == 0               ? std::string("/")
                                      : path.substr(0, slash);
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

Places find_places(const char* argv0) {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    std::string tools = folder_of(length > 0 ? std::string(self, static_cast<std::size_t>(length)) : argv0);
    Places places;
    places.root = environment("JARYO_ROOT");
    places.console = environment("JARYO_CONSOLE");
    places.page_tool = tools + "/jaryo_page";
    if (places.console.empty()) places.console = tools + "/jaryo_console";
    std::string bin = environment("JARYO_BIN");
    if (!bin.empty()) {
        while (bin.size() > 1 && bin.back() == '/') bin.pop_back();
        places.bin = bin;
        places.registry = bin + "/../programs.tsv";
    } else {
        places.build = folder_of(tools);
        places.bin = places.build + "/bin";
        places.registry = places.build + "/programs.tsv";
        places.stamp = environment("JARYO_RUN_STAMP");
        unsetenv("JARYO_RUN_STAMP");
    }
    if (places.root.empty()) places.root = folder_of(places.build.empty() ? places.bin : places.build);
    return places;
}

// --- The program list ----------------------------------------------------------------------------

std::vector<ProgramInfo> load_programs(const Places& places) {
    std::string text_of_list, problem;
    std::vector<ProgramInfo> programs;
    if (!read_file(places.registry, text_of_list)) error(Message::no_list, {places.registry});
    if (!parse_registry(text_of_list, programs, problem))
        error(Message::bad_list, {places.registry, problem});
    if (programs.empty()) error(Message::empty_list, {places.registry});
    return programs;
}

// What the list and the tour show of a program: its summary in the user's language.
std::string summary_of(const ProgramInfo& program) {
    const bool korean = language == Language::korean && program.summary_ko != "-";
    return for_user(korean ? program.summary_ko : program.summary);
}

// The number of edits (a character put in, taken out or changed) from `a` to `b`, bytes as
// characters.
std::size_t edit_distance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            std::size_t best = std::min(row[j] + 1, row[j - 1] + 1);
            row[j] = std::min(best, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1));
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Up to three known names close to `typed` (those that contain it, then those a few edits
// away, about one for each three characters), the closest first, joined by ", ". Only the
// first 64 characters of `typed` count: no name is half as long.
std::string closest_names(const std::vector<ProgramInfo>& programs, const std::string& whole) {
    const std::string typed = whole.substr(0, 64);
    std::vector<std::pair<std::size_t, std::string>> close;
    for (const ProgramInfo& program : programs) {
        const std::size_t score = !typed.empty() && program.name.find(typed) != std::string::npos
                                      ? 0
                                      : edit_distance(typed, program.name);
        if (score * 3 <= typed.size() + 3) close.emplace_back(score, program.name);
    }
    std::stable_sort(close.begin(), close.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string names;
    for (std::size_t k = 0; k < close.size() && k < 3; ++k) names += (k > 0 ? ", " : "") + close[k].second;
    return names;
}

const ProgramInfo* known_program(const std::vector<ProgramInfo>& programs, const std::string& name) {
    const ProgramInfo* program = find_program(programs, name);
    if (program != nullptr) return program;
    std::string shown = first_bytes(name, 64);
    if (shown.size() < name.size()) shown += "...";
    notice(Message::no_program, {shown});
    const std::string suggestions = closest_names(programs, name);
    if (!suggestions.empty()) notice(Message::did_you_mean, {suggestions});
    notice(Message::list_them);
    std::exit(2);
}

// --- Building what a mode needs -------------------------------------------------------------------

// The file the build makes for `target`: bin/NAME, bin/draw/NAME for draw_NAME, or a tool.
std::string file_of(const Places& places, const std::string& target) {
    if (target.rfind("draw_", 0) == 0) return places.bin + "/draw/" + target.substr(5);
    if (target.rfind("jaryo_", 0) == 0) return places.build + "/tools/" + target;
    return places.bin + "/" + target;
}

// True when the last build made every one of `targets`, nothing changed since, and their files
// are still there (a build folder's bin/ may have been removed by hand).
bool stamp_holds(const Places& places, const std::vector<std::string>& targets) {
    std::string built;
    if (places.stamp.empty() || !read_file(places.stamp, built)) return false;
    built = "\n" + built;
    for (const std::string& target : targets) {
        if (built.find("\n" + target + "\n") == std::string::npos) return false;
        if (access(file_of(places, target).c_str(), X_OK) != 0) return false;
    }
    return true;
}

// Waits for the process `child` and gives its status as a shell gives it.
int status_of(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Has ./run build `targets` unless they are built and nothing changed since; a failed build
// ends the launcher with ./run's status, after ./run's own messages.
void build_targets(const Places& places, const std::vector<std::string>& targets) {
    if (places.build.empty() || stamp_holds(places, targets)) return;
    const std::string run = places.root + "/run";
    std::vector<char*> argv = {const_cast<char*>(run.c_str())};
    for (const std::string& target : targets) argv.push_back(const_cast<char*>(target.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        setenv("JARYO_RUN_BUILD_ONLY", "1", 1);
        execv(run.c_str(), argv.data());
        _exit(127);
    }
    const int status = child < 0 ? 1 : status_of(child);
    if (status != 0) std::exit(status);
}

// Checks that the built file `path` is there to start (the build folder may have gone
// meanwhile): if not, the next ./run builds anew.
void built(const Places& places, const std::string& path) {
    if (access(path.c_str(), X_OK) == 0) return;
    if (!places.stamp.empty()) unlink(places.stamp.c_str());
    error(Message::not_built, {path});
}

[[noreturn]] void start(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    error(Message::cannot_start, {command[0], std::strerror(errno)});
}

// --- The modes ------------------------------------------------------------------------------------

// The columns a UTF-8 text takes on a terminal, counted as the list counts them: a character of
// two bytes takes one, a character of three (a Hangul syllable) two.
std::size_t columns(const std::string& text) {
    std::size_t width = text.size();
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0xC0 && byte <= 0xEF) --width;
    }
    return width;
}

std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    return words;
}

int list_mode(const Places& places) {
    const std::vector<ProgramInfo> programs = load_programs(places);
    std::size_t width = 0;
    for (const ProgramInfo& program : programs) width = std::max(width, program.name.size());
    std::string list = text(Message::list_header) + "\n", last;
    for (const ProgramInfo& program : programs) {
        if (program.folder != last) list += "\n" + program.folder + "/\n";
        last = program.folder;
        std::string line = "  " + program.name + std::string(width - program.name.size(), ' ') + " " +
                           (program.keyboard ? "*" : " ");
        const std::string indent(line.size(), ' ');
        const bool korean = language == Language::korean && program.summary_ko != "-";
        const std::vector<std::string> words = words_of(korean ? program.summary_ko : program.summary);
        for (std::size_t w = 0; w < words.size(); ++w) {
            if (w > 0 && columns(line) + 1 + columns(words[w]) > 80) {
                list += for_user(line) + "\n";
                line = indent;
            }
            line += " " + words[w];
        }
        list += for_user(line) + "\n";
    }
    say(list);
    return 0;
}

bool is_terminal_all_round() {
    return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && isatty(STDERR_FILENO);
}

// Starts the program `name` in the encoding `encoding` asks for: "utf8", UTF-8 both ways;
// "cp949", the program's own bytes both ways; "program", the user's encoding, through the
// bridge unless that encoding is the programs' own.
int program_mode(const Places& places, const std::string& name, const std::string& encoding) {
    const std::vector<ProgramInfo> programs = load_programs(places);
    const ProgramInfo* program = known_program(programs, name);
    build_targets(places, {name, "jaryo_console"});
    const std::string path = places.bin + "/" + name;
    built(places, path);
    // The line a newcomer needs before a program starts: how to go on, how to stop.
    if (is_terminal_all_round()) {
        if (program->quit.empty())
            notice(Message::hint_waits);
        else
            notice(Message::hint_menu, {program->quit});
    }
    if (encoding == "utf8") {
        built(places, places.console);
        start({places.console, "--to", "UTF-8", path});
    }
    // The user's encoding is the programs' own: no bridge. (EUC-KR lacks some of CP949's
    // syllables: the bridge shows those as it can.)
    const std::string codeset = user_codeset();
    if (encoding == "cp949" || codeset == "CP949" || codeset == "UHC") start({path});
    built(places, places.console);
    start({places.console, path});
}

// Runs `command` with `input` as its whole standard input; its status.
int run_with_input(const std::vector<std::string>& command, const std::string& input) {
    int ends[2];
    if (pipe(ends) != 0) return 1;
    write_all(ends[1], input);  // a few bytes: the pipe holds them all before the program starts
    close(ends[1]);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[0], STDIN_FILENO);
        close(ends[0]);
        std::vector<char*> argv;
        for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(ends[0]);
    return child < 0 ? 1 : status_of(child);
}

int tour_mode(const Places& places, const std::string& typed) {
    const std::vector<ProgramInfo> programs = load_programs(places);
    std::string folder = typed;
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    std::string folders, last;
    bool known = folder.empty();
    for (const ProgramInfo& program : programs) {
        if (program.folder != last) folders += (folders.empty() ? "" : " ") + program.folder;
        last = program.folder;
        known = known || program.folder == folder;
    }
    if (!known) {
        notice(Message::no_folder, {first_bytes(typed, 64), folders});
        return 2;
    }
    std::vector<const ProgramInfo*> toured;
    std::vector<std::string> targets;
    std::string left_out;
    for (const ProgramInfo& program : programs) {
        if (!folder.empty() && program.folder != folder) continue;
        if (program.keyboard) {
            left_out += (left_out.empty() ? "" : ", ") + program.name + " (" + program.folder + "/)";
        } else {
            toured.push_back(&program);
            targets.push_back(program.name);
        }
    }
    if (toured.empty()) error(Message::all_keyboard, {folder});
    targets.push_back("jaryo_console");
    build_targets(places, targets);
    built(places, places.console);
    // Each wait is answered with a line break; a program waits a handful of times at most.
    const std::string answers(65, '\n');
    int status = 0;
    for (const ProgramInfo* program : toured) {
        say("\n========== " + program->name + " (" + program->folder + "/): " + summary_of(*program) +
            " ==========\n");
        const std::string path = places.bin + "/" + program->name;
        built(places, path);
        const std::vector<std::string> command =
            output_in_cp949 ? std::vector<std::string>{path}
                            : std::vector<std::string>{places.console, "--to", "UTF-8", path};
        if (run_with_input(command, answers) != 0) {
            notice(Message::tour_failed, {program->name});
            status = 1;
        }
        say("\n");
    }
    if (!left_out.empty()) say("\n" + text(Message::left_out, {left_out}) + "\n");
    return status;
}

bool on_path(const std::string& tool) {
    const std::string path = environment("PATH");
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t colon = path.find(':', start);
        if (colon == std::string::npos) colon = path.size();
        const std::string folder = colon == start ? std::string(".") : path.substr(start, colon - start);
        struct stat file {};
        const std::string candidate = folder + "/" + tool;
        if (stat(candidate.c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return true;
        start = colon + 1;
    }
    return false;
}

// The draw and page modes are the page tool's (pages/work.h): it prepares the keys, runs the
// drawing build, renders the pictures and writes the files. The launcher builds what it needs
// (the drawing build of each program, the tool, the bridge, and the program itself for a live
// session of a keyboard program) and hands over.
int pictures_mode(const Places& places, const std::string& mode, bool all,
                  const std::vector<std::string>& operands) {
    const std::vector<ProgramInfo> programs = load_programs(places);
    if (!on_path("dot")) {
        notice(Message::needs_graphviz, {mode});
        return 2;
    }
    std::vector<std::string> targets;
    for (const ProgramInfo& program : programs)
        if (all || program.name == operands[0]) targets.push_back("draw_" + program.name);
    const ProgramInfo* live = nullptr;  // a keyboard program run live, typed at the terminal
    if (!all) {
        const ProgramInfo* program = known_program(programs, operands[0]);
        if (program->keyboard && isatty(STDIN_FILENO)) live = program;
        if (program->keyboard) targets.push_back(program->name);
    }
    targets.push_back("jaryo_page");
    targets.push_back("jaryo_console");
    build_targets(places, targets);
    built(places, places.page_tool);
    built(places, places.console);
    if (live != nullptr) built(places, places.bin + "/" + live->name);
    std::vector<std::string> command = {places.page_tool, all ? "--all" : "--" + mode,
                                        places.bin,       places.registry,
                                        places.root,      places.console};
    command.insert(command.end(), operands.begin(), operands.end());
    start(command);
}

// --- The command line -----------------------------------------------------------------------------

struct CommandLine {
    std::string mode;  // list, program, utf8, cp949, tour, draw, page or help
    bool all = false;
    std::vector<std::string> operands;
};

CommandLine read_command_line(int argc, char** argv) {
    CommandLine line;
    const auto set_mode = [&](const char* mode, const std::string& option) {
        if (!line.mode.empty()) usage_error(Message::not_together, {option, line.mode});
        line.mode = mode;
    };
    for (int k = 1; k < argc; ++k) {
        const std::string argument = argv[k];
        if (argument == "--") {
            line.operands.insert(line.operands.end(), argv + k + 1, argv + argc);
            break;
        }
        if (argument == "-h" || argument == "--help")
            set_mode("help", argument);
        else if (argument == "--utf8" || argument == "--cp949" || argument == "--tour" ||
                 argument == "--draw" || argument == "--page")
            set_mode(argument.c_str() + 2, argument);
        else if (argument == "--all")
            line.all = true;
        else if (argument.size() > 1 && argument[0] == '-')
            usage_error(Message::unknown_option, {first_bytes(argument, 64)});
        else
            line.operands.push_back(argument);
    }
    if (line.mode.empty()) line.mode = line.operands.empty() ? "list" : "program";
    return line;
}

// Ends with the usage unless the mode has between `least` and `most` operands.
void operands_between(const CommandLine& line, std::size_t least, std::size_t most) {
    if (line.operands.size() < least) usage_error(Message::needs_name, {line.mode});
    if (line.operands.size() > most)
        usage_error(Message::one_too_many, {first_bytes(line.operands[most], 64)});
}

}  // namespace

int main(int argc, char** argv) {
    language = user_language();
    output_in_cp949 = user_encoding_is_cp949();
    const CommandLine line = read_command_line(argc, argv);
    if (line.all && line.mode != "page") usage_error(Message::all_alone);
    const Places places = find_places(argv[0]);
    unsetenv("JARYO_ROOT");  // ./run's word to the launcher, not to the programs
    if (line.mode == "list") return list_mode(places);
    if (line.mode == "help") {
        operands_between(line, 0, 0);
        say(text(Message::help) + "\n");
        return 0;
    }
    if (line.mode == "program" || line.mode == "utf8" || line.mode == "cp949") {
        operands_between(line, 1, 1);
        return program_mode(places, line.operands[0], line.mode);
    }
    if (line.mode == "tour") {
        operands_between(line, 0, 1);
        return tour_mode(places, line.operands.empty() ? std::string() : line.operands[0]);
    }
    if (line.mode == "page" && line.all) {
        if (line.operands.empty()) usage_error(Message::needs_folder);
        operands_between(line, 1, 1);
    } else {
        operands_between(line, 1, 2);
    }
    return pictures_mode(places, line.mode, line.all, line.operands);
}

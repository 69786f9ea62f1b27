// The draw and page modes as processes and files (see work.h).
#include "pages/work.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pages/page.h"

namespace {

// --- What the whole run shares -----------------------------------------------------------------

Language language = Language::english;
bool terminal_is_cp949 = false;
bool input_closed = false;
mode_t file_mode = 0644;  // what a new file gets: 0666 without the umask

// The processes started and not yet waited for, which a stopping signal ends at once: the
// bridge gently (it gives the terminal back and ends its program), the others with SIGKILL
// (Graphviz catches SIGINT and would write half a picture).
constexpr int kMostChildren = 256;
volatile pid_t children[kMostChildren];
volatile sig_atomic_t gentle[kMostChildren];
volatile sig_atomic_t stop_signal = 0;

std::vector<std::string> leftovers;  // temporary files and folders, removed at the end

void on_stop(int signal_number) {
    if (stop_signal == 0) stop_signal = signal_number;
    for (int k = 0; k < kMostChildren; ++k)
        if (children[k] > 0) kill(children[k], gentle[k] ? SIGTERM : SIGKILL);
}

bool stopped() {
    return stop_signal != 0;
}

void say(Message message, const std::vector<std::string>& arguments = {}) {
    std::string line = message_text(language, message, arguments, terminal_is_cp949) + "\n";
    if (std::fputs(line.c_str(), stderr) < 0) {
        // nowhere left to say anything; the status says it
    }
    std::fflush(stderr);
}

std::string reason(int error) {
    return std::strerror(error);
}

// The program's bytes (CP949) as the terminal shows them.
std::string for_terminal(const std::string& cp949) {
    return terminal_is_cp949 ? cp949 : cp949_to_utf8(cp949);
}

bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR && !stopped()) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void block_stopping_signals(bool block) {
    sigset_t set;
    sigemptyset(&set);
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal_number);
    sigprocmask(block ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

// Waits until standard input can be read, or a stopping signal came (false), even one that
// came just before the wait: the signals are held back but while pselect waits.
bool input_ready() {
    sigset_t held, waiting;
    sigemptyset(&held);
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal_number);
    sigprocmask(SIG_BLOCK, &held, &waiting);
    while (!stopped()) {
        fd_set input;
        FD_ZERO(&input);
        FD_SET(STDIN_FILENO, &input);
        if (pselect(STDIN_FILENO + 1, &input, nullptr, nullptr, nullptr, &waiting) >= 0 || errno != EINTR)
            break;
    }
    sigprocmask(SIG_SETMASK, &waiting, nullptr);
    return !stopped();
}

// --- Processes ---------------------------------------------------------------------------------

// Starts `argv` with the given descriptors as its standard input, output and error, and
// JARYO_PICTURES set to `pictures` when not empty. Returns its process id, or -1 after saying why.
// A child `apart` runs in a process group of its own, so that Ctrl-C at the terminal reaches
// only the tool, which ends it (Graphviz would catch the key and leave half a picture).
pid_t start(const std::vector<std::string>& argv, int in, int out, int err, const std::string& pictures,
            bool is_gentle = false, bool apart = false) {
    int slot = 0;
    while (slot < kMostChildren && children[slot] != 0) ++slot;
    if (slot == kMostChildren || stopped()) return -1;
    std::vector<char*> words;
    for (const std::string& word : argv) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    block_stopping_signals(true);  // a signal now finds the child in the list
    pid_t pid = fork();
    if (pid == 0) {
        for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) std::signal(signal_number, SIG_DFL);
        block_stopping_signals(false);
        if (apart) setpgid(0, 0);
        if (in >= 0) dup2(in, STDIN_FILENO);
        if (out >= 0) dup2(out, STDOUT_FILENO);
        if (err >= 0) dup2(err, STDERR_FILENO);
        if (!pictures.empty()) setenv("JARYO_PICTURES", pictures.c_str(), 1);
        execvp(words[0], words.data());
        std::string line = message_text(language, Message::cannot_start, {argv[0], reason(errno)}) + "\n";
        if (write(STDERR_FILENO, line.data(), line.size()) < 0) {
            // the status says it
        }
        _exit(127);
    }
    int error = errno;
    if (pid > 0) {
        children[slot] = pid;
        gentle[slot] = is_gentle;
    }
    block_stopping_signals(false);
    if (pid < 0) say(Message::cannot_start, {argv[0], reason(error)});
    return pid;
}

void forget_child(pid_t pid) {
    for (int k = 0; k < kMostChildren; ++k)
        if (children[k] == pid) children[k] = 0;
}

// Waits for the child `pid` (or any, for -1); returns its pid with its status in `status`, or
// -1 when there is none left.
pid_t wait_child(pid_t pid, int& status) {
    for (;;) {
        pid_t ended = waitpid(pid, &status, 0);
        if (ended < 0 && errno == EINTR) continue;  // a stopping signal ends the child too
        if (ended > 0) forget_child(ended);
        return ended;
    }
}

int open_file(const std::string& path, int flags) {
    return open(path.c_str(), flags | O_CLOEXEC, 0600);
}

// --- The keys ----------------------------------------------------------------------------------

// All of standard input in `typed`; false after saying why it cannot be read.
bool read_keys(const std::string& name, std::string& typed) {
    if (input_closed) {
        say(Message::cannot_read_keys, {name, reason(EBADF)});
        return false;
    }
    typed.clear();
    char chunk[65536];
    for (;;) {
        if (!input_ready()) return false;
        ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR && !stopped()) continue;
        if (n < 0) {
            if (!stopped()) say(Message::cannot_read_keys, {name, reason(errno)});
            return false;
        }
        if (n == 0) return true;
        typed.append(chunk, static_cast<std::size_t>(n));
    }
}

// Converts the keys the user gave to CP949; false after saying which line it refuses.
bool convert_keys(const std::string& name, const std::string& typed, bool typed_in_cp949, std::string& keys) {
    std::size_t bad_line = 0;
    if (keys_to_cp949(typed, typed_in_cp949, keys, bad_line)) return true;
    say(Message::keys_not_cp949, {name, std::to_string(bad_line)});
    return false;
}

bool write_work_file(const std::string& path, const std::string& bytes) {
    int fd = open_file(path, O_WRONLY | O_CREAT | O_TRUNC);
    bool ok = fd >= 0 && write_all(fd, bytes);
    int error = errno;
    if (fd >= 0 && close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok && !stopped()) say(Message::cannot_write_work, {reason(error)});
    return ok;
}

// Runs the keyboard program `name` live through the bridge, the user typing at the terminal,
// and records what it read into `record`. Its screen goes to standard output when that is a
// terminal (`shown` is then true), to standard error otherwise.
bool record_session(const Tools& tools, const std::string& name, const std::string& record, bool& shown) {
    say(Message::type_keys, {name});
    shown = isatty(STDOUT_FILENO);
    const int screen = shown ? STDOUT_FILENO : STDERR_FILENO;
    int ends[2];
    if (pipe(ends) != 0) {
        say(Message::cannot_start, {tools.console, reason(errno)});
        return false;
    }
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    fcntl(ends[1], F_SETFD, FD_CLOEXEC);
    // Its output a pipe, the bridge lets the user's terminal edit each line as usual, and
    // passes the whole lines on: what it records is what the program read.
    pid_t bridge =
        start({tools.console, "--record", record, tools.bin + "/" + name}, -1, ends[1], -1, "", true);
    close(ends[1]);
    char chunk[4096];
    for (;;) {
        ssize_t n = read(ends[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR && !stopped()) continue;
        if (n <= 0) break;
        if (!write_all(screen, std::string(chunk, static_cast<std::size_t>(n)))) break;
    }
    close(ends[0]);
    int status = 0;
    if (bridge < 0 || wait_child(bridge, status) < 0 || stopped()) return false;
    if (WIFSIGNALED(status)) {  // ended by a key of the user's (Ctrl-\, say): no session to draw
        say(Message::no_session_recorded, {name});
        return false;
    }
    // 127: the bridge could not start the program (and said so); there is no session to draw.
    return !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
}

// --- The drawing run ---------------------------------------------------------------------------

// What the drawing build of a program left in a work folder.
struct DrawingRun {
    std::string work;
    int status = 0;                  // the program's exit status
    std::vector<PictureMark> marks;  // its pictures, from pictures.tsv
};

// Makes a new work folder below $TMPDIR (or /tmp); false after saying why it cannot.
bool make_work_folder(std::string& work) {
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern =
        std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") + "/jaryo-work-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        say(Message::cannot_make_work, {reason(errno)});
        return false;
    }
    work = pattern;
    leftovers.push_back(work);
    return true;
}

// True when the drawing run left a picture for each line of its pictures.tsv, and no picture
// that it does not list there; false after naming the first picture that is missing or left
// out (a runtime that could not write all of them may still have ended with status 0).
bool pictures_complete(const std::string& name, const DrawingRun& run) {
    std::vector<std::string> listed;
    for (const PictureMark& mark : run.marks) {
        struct stat info {};
        const std::string dot = run.work + "/" + name + "-" + mark.number + ".dot";
        if (stat(dot.c_str(), &info) != 0 || info.st_size == 0) {
            say(Message::picture_missing, {name, mark.number});
            return false;
        }
        listed.push_back(name + "-" + mark.number + ".dot");
    }
    DIR* dir = opendir(run.work.c_str());
    if (dir == nullptr) {
        say(Message::cannot_write_work, {reason(errno)});
        return false;
    }
    std::string unlisted;
    const std::string prefix = name + "-", suffix = ".dot";
    while (dirent* entry = readdir(dir)) {
        const std::string file = entry->d_name;
        bool picture = file.size() > prefix.size() + suffix.size() && file.rfind(prefix, 0) == 0 &&
                       file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0;
        if (picture && unlisted.empty() && std::find(listed.begin(), listed.end(), file) == listed.end())
            unlisted = file.substr(prefix.size(), file.size() - prefix.size() - suffix.size());
    }
    closedir(dir);
    if (!unlisted.empty()) say(Message::picture_missing, {name, unlisted});
    return unlisted.empty();
}

// Runs bin/draw/NAME in `run.work` on work/input: its trace lands in work/trace, its errors are
// passed on as the terminal shows them. False after saying so when it failed as a step: ended
// by a signal, or a message of its own on standard error with a status that is not 0, or the
// drawing runtime could not write a picture.
bool run_drawing(const Tools& tools, const std::string& name, DrawingRun& run) {
    const std::string& work = run.work;
    int in = open_file(work + "/input", O_RDONLY);
    int out = open_file(work + "/trace", O_WRONLY | O_CREAT | O_TRUNC);
    int ends[2] = {-1, -1};  // its errors come through a pipe: they arrive even when the disk is full
    pid_t pid = -1;
    if (in >= 0 && out >= 0 && pipe(ends) == 0) {
        fcntl(ends[0], F_SETFD, FD_CLOEXEC);
        fcntl(ends[1], F_SETFD, FD_CLOEXEC);
        pid = start({tools.bin + "/draw/" + name}, in, out, ends[1], work);
    } else if (!stopped()) {
        say(Message::cannot_write_work, {reason(errno)});
    }
    for (int fd : {in, out, ends[1]})
        if (fd >= 0) close(fd);
    std::string errors;
    char chunk[4096];
    while (ends[0] >= 0) {
        ssize_t n = read(ends[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR && !stopped()) continue;
        if (n <= 0) break;
        errors.append(chunk, static_cast<std::size_t>(n));
    }
    if (ends[0] >= 0) close(ends[0]);
    int status = 0;
    if (pid < 0 || wait_child(pid, status) < 0 || stopped()) return false;

    std::string tsv;
    if (!errors.empty() && !write_all(STDERR_FILENO, for_terminal(errors))) {
        // the messages are lost with the rest of standard error; the status still says it
    }
    bool runtime_failed =
        errors.rfind("pictures: ", 0) == 0 || errors.find("\npictures: ") != std::string::npos;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    if (WIFSIGNALED(status) || (run.status != 0 && !errors.empty()) || runtime_failed) {
        say(Message::run_failed, {name});
        return false;
    }
    std::string error;
    if (read_file(work + "/pictures.tsv", tsv) && !parse_pictures(tsv, run.marks, error)) {
        say(Message::run_failed, {name});
        return false;
    }
    return pictures_complete(name, run);
}

// The number of pictures to render at once: one for each core.
std::size_t renderers() {
    long cores = sysconf(_SC_NPROCESSORS_ONLN);
    return cores > 0 ? static_cast<std::size_t>(cores) : 2;
}

// One picture to render: program `name`'s picture `number` in the work folder `work`.
struct PictureJob {
    std::string name;
    std::string work;
    std::string number;
};

// Renders every picture of `jobs`, NAME-NN.dot into NAME-NN.svg, one for each core at once
// (the pictures of a whole site as much as those of one run). False after naming each picture
// that did not render whole.
bool render_all(const std::vector<PictureJob>& jobs) {
    std::map<pid_t, std::size_t> rendering;
    std::size_t next = 0;
    bool ok = true;
    while (!stopped() && (next < jobs.size() || !rendering.empty())) {
        while (!stopped() && next < jobs.size() && rendering.size() < renderers()) {
            const std::string picture = jobs[next].work + "/" + jobs[next].name + "-" + jobs[next].number;
            int null_input = open_file("/dev/null", O_RDONLY);
            pid_t pid = start({"dot", "-Tsvg", picture + ".dot", "-o", picture + ".svg"}, null_input, -1, -1,
                              "", false, true);
            if (null_input >= 0) close(null_input);
            if (pid < 0) return false;
            rendering[pid] = next++;
        }
        int status = 0;
        pid_t pid = wait_child(-1, status);
        if (pid < 0) break;
        auto found = rendering.find(pid);
        if (found == rendering.end()) continue;
        const PictureJob& job = jobs[found->second];
        rendering.erase(found);
        std::string svg;
        bool whole = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                     read_file(job.work + "/" + job.name + "-" + job.number + ".svg", svg) &&
                     svg_is_whole(svg);
        if (!whole && !stopped()) {
            say(Message::not_rendered, {job.number, job.name});
            ok = false;
        }
    }
    while (!rendering.empty()) {  // stopped: the signal ended them; only their ends are left
        int status = 0;
        pid_t pid = wait_child(-1, status);
        if (pid < 0) break;
        rendering.erase(pid);
    }
    return ok && !stopped();
}

// The pictures of one drawing run, to render.
void add_pictures(std::vector<PictureJob>& jobs, const std::string& name, const DrawingRun& run) {
    for (const PictureMark& mark : run.marks) jobs.push_back({name, run.work, mark.number});
}

// Renders every picture of the run (see render_all).
bool render_pictures(const std::string& name, const DrawingRun& run) {
    std::vector<PictureJob> jobs;
    add_pictures(jobs, name, run);
    return render_all(jobs);
}

// Gives the program `name` its input in `run.work`/input: a line break for each wait, or the
// keys of a live session at the terminal, or standard input, or the file `session` (UTF-8)
// when not empty. `shown` is true when the session showed on standard output.
bool prepare_input(const Tools& tools, const ProgramInfo& program, const std::string& session,
                   DrawingRun& run, bool& shown) {
    shown = false;
    const std::string input = run.work + "/input";
    if (!program.keyboard) return write_work_file(input, answers_for_waits());
    std::string typed, keys;
    if (!session.empty()) {
        if (!read_file(session, typed)) {
            say(Message::cannot_read, {session, reason(errno)});
            return false;
        }
        return convert_keys(program.name, typed, false, keys) && write_work_file(input, keys);
    }
    if (!input_closed && isatty(STDIN_FILENO)) {
        return write_work_file(input, "") && record_session(tools, program.name, input, shown);
    }
    return read_keys(program.name, typed) && convert_keys(program.name, typed, terminal_is_cp949, keys) &&
           write_work_file(input, keys);
}

bool load_programs(const std::string& registry, std::vector<ProgramInfo>& programs) {
    std::string text, error;
    if (!read_file(registry, text) || !parse_registry(text, programs, error)) {
        say(Message::cannot_read, {registry, error.empty() ? reason(errno) : error});
        return false;
    }
    return true;
}

// Makes the drawing run of `program` in a new work folder, its pictures rendered.
bool draw_in_work(const Tools& tools, const ProgramInfo& program, const std::string& session, DrawingRun& run,
                  bool& shown) {
    return make_work_folder(run.work) && prepare_input(tools, program, session, run, shown) &&
           run_drawing(tools, program.name, run) && render_pictures(program.name, run);
}

// --- Writing the results -----------------------------------------------------------------------

// A folder the results go into, held by this run until it is closed.
struct Folder {
    std::string path;
    int fd = -1;
};

// Opens `path` (made first when `make` and it is not there) and takes its lock, waiting with a
// note while another run holds it. False after saying why.
bool lock_folder(const std::string& path, bool make, Folder& folder) {
    folder.path = path.empty() ? "." : path;
    std::error_code error;
    if (make) std::filesystem::create_directories(folder.path, error);
    if (error) {
        say(Message::cannot_make_folder, {folder.path, error.message()});
        return false;
    }
    folder.fd = open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.fd < 0) {
        say(make ? Message::cannot_make_folder : Message::cannot_write, {folder.path, reason(errno)});
        return false;
    }
    if (flock(folder.fd, LOCK_EX | LOCK_NB) != 0) {
        say(Message::waiting_for_folder, {folder.path});
        while (stopped() || flock(folder.fd, LOCK_EX) != 0) {
            if (errno != EINTR || stopped()) return false;
        }
    }
    return true;
}

void close_folder(Folder& folder) {
    if (folder.fd >= 0) close(folder.fd);
    folder.fd = -1;
}

// Writes `bytes` into a new temporary file of `folder`, named after `name`; its path in
// `temporary`. False after saying why.
bool write_temporary(const Folder& folder, const std::string& name, const std::string& bytes,
                     std::string& temporary) {
    const std::string shown = folder.path + "/" + name;
    std::string pattern = folder.path + "/." + name + ".XXXXXX";
    int fd = stopped() ? -1 : mkstemp(pattern.data());
    if (fd < 0) {
        if (!stopped()) say(Message::cannot_write, {shown, reason(errno)});
        return false;
    }
    temporary = pattern;
    leftovers.push_back(temporary);
    bool ok = fchmod(fd, file_mode) == 0 && write_all(fd, bytes);
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok && !stopped()) say(Message::cannot_write, {shown, reason(error)});
    return ok;
}

// True when the file `name` of `folder` may be replaced: there is none, or a regular file, or a
// symbolic link to one (the link is replaced, not written through). A device, a FIFO, a socket
// or a folder in its place is left as it is: false after saying so.
bool replaceable(const Folder& folder, const std::string& name) {
    const std::string path = folder.path + "/" + name;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return true;  // none: a rename says why
    say(Message::not_a_file, {path});
    return false;
}

bool all_replaceable(const Folder& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (!replaceable(folder, name)) return false;
    return true;
}

// Renames each temporary file to its final name in `folder`, or none once a stopping signal
// came; when a rename fails, says so. Call it with the stopping signals held back, so that all
// of them land.
bool rename_into_place(const Folder& folder, const std::vector<std::string>& temporaries,
                       const std::vector<std::string>& names) {
    if (stopped()) return false;
    for (std::size_t k = 0; k < temporaries.size(); ++k) {
        const std::string path = folder.path + "/" + names[k];
        if (std::rename(temporaries[k].c_str(), path.c_str()) != 0) {
            say(Message::cannot_write, {path, reason(errno)});
            return false;
        }
    }
    return true;
}

// Writes the file `name` with `bytes` into the locked `folder`, whole or not at all, and says
// so as `shown` when that is not empty.
bool write_whole(const Folder& folder, const std::string& name, const std::string& bytes,
                 const std::string& shown = "") {
    std::string temporary;
    if (!replaceable(folder, name) || !write_temporary(folder, name, bytes, temporary)) return false;
    block_stopping_signals(true);
    bool ok = rename_into_place(folder, {temporary}, {name});
    if (ok && !shown.empty()) say(Message::wrote_page, {shown});
    block_stopping_signals(false);
    return ok;
}

// The numbered pictures of `name` in `folder` now.
std::vector<std::string> numbered_pictures(const Folder& folder, const std::string& name) {
    std::vector<std::string> found;
    DIR* dir = opendir(folder.path.c_str());
    if (dir == nullptr) return found;
    while (dirent* entry = readdir(dir))
        if (is_numbered_picture(entry->d_name, name)) found.push_back(entry->d_name);
    closedir(dir);
    return found;
}

// Replaces the numbered pictures of `name` in `folder_path` with the run's, all at once.
bool write_pictures(const std::string& name, const DrawingRun& run, const std::string& folder_path) {
    Folder folder;
    if (!lock_folder(folder_path, true, folder)) return false;
    std::vector<std::string> temporaries, names;
    std::vector<StepLine> steps;
    for (const PictureMark& mark : run.marks) {
        names.push_back(name + "-" + mark.number + ".svg");
        steps.push_back({names.back(), mark.caption, mark.source_file, mark.source_line});
    }
    names.push_back("steps.tsv");
    // Nothing is written unless every picture can take its place and every old one can go.
    const std::vector<std::string> old = numbered_pictures(folder, name);
    bool ok = all_replaceable(folder, names) && all_replaceable(folder, old);
    for (std::size_t k = 0; ok && k < run.marks.size(); ++k) {
        std::string svg, temporary;
        ok = !stopped() && read_file(run.work + "/" + names[k], svg) &&
             write_temporary(folder, names[k], self_contained_svg(svg, run.marks[k].caption), temporary);
        temporaries.push_back(temporary);
    }
    if (ok) {
        std::string temporary;
        ok = !stopped() && write_temporary(folder, "steps.tsv", steps_table(steps), temporary);
        temporaries.push_back(temporary);
    }
    if (ok) {
        block_stopping_signals(true);
        ok = rename_into_place(folder, temporaries, names);
        for (std::size_t k = 0; ok && k < old.size(); ++k)
            if (std::find(names.begin(), names.end(), old[k]) == names.end())
                unlink((folder.path + "/" + old[k]).c_str());
        if (ok)
            for (const std::string& file : names) say(Message::wrote_picture, {folder_path + "/" + file});
        block_stopping_signals(false);
    }
    close_folder(folder);
    return ok;
}

// Where the pages of a site find Graphviz for the browser: one copy beside them.
const char kSiteGraphviz[] = "graphviz.js";

// Graphviz for the browser (viz.js, from npm: npm ci --prefix pages/live), in the source folder.
std::string graphviz_script(const std::string& sources) {
    return sources + "/pages/live/node_modules/@viz-js/viz/dist/viz-global.js";
}

// The live mode of the page of `program`: its drawing build for WASI (built in wasm/ beside the
// programs of `bin` when this machine has the browser build's compiler), the page's scripts and
// Graphviz for the browser, in the page itself or, with `graphviz_src`, where a site holds it.
// None when any of them is missing: the page then has its recorded steps only.
LiveMode live_mode_of(const ProgramInfo& program, const std::string& bin, const std::string& sources,
                      const std::string& graphviz_src) {
    LiveMode live;
    std::string runtime, part;
    const bool whole = read_file(bin + "/../wasm/bin/draw/" + program.name + ".wasm", live.module) &&
                       read_file(sources + "/pages/live.js", runtime) &&
                       read_file(sources + "/pages/live_ui.js", part) &&
                       (!graphviz_src.empty() || read_file(graphviz_script(sources), live.graphviz));
    if (!whole) return LiveMode{};
    live.scripts = runtime + "\n" + part;
    live.graphviz_src = graphviz_src;
    return live;
}

// The page of `program` from the work folder `work`, in `html`, with `live` as its live mode.
// False after saying why.
bool page_html_from_work(const ProgramInfo& program, const std::string& work, const std::string& sources,
                         const LiveMode& live, std::string& html) {
    PageContent page = {};
    page.program = program;
    page.live = live;
    std::string trace, input, tsv, error;
    if (!read_file(work + "/trace", trace)) {
        say(Message::cannot_write_work, {reason(errno)});
        return false;
    }
    read_file(work + "/input", input);       // none: the program was given nothing to read
    read_file(work + "/pictures.tsv", tsv);  // none: the run took no picture
    std::string read_lines;
    read_file(work + "/reads.tsv", read_lines);  // none: the program read no line
    std::vector<PictureMark> marks;
    std::vector<ReadMark> reads;
    if (!parse_pictures(tsv, marks, error) || !parse_reads(read_lines, reads, error) ||
        !split_steps(trace, input, marks, reads, page.steps, error)) {
        say(Message::run_failed, {program.name});
        return false;
    }
    page.typed_nothing = program.keyboard && input.empty();
    for (const Step& step : page.steps) {
        std::string svg;
        if (!step.picture.empty()) {
            std::string path = work + "/" + program.name + "-" + step.picture + ".svg";
            if (!read_file(path, svg) || (svg = inline_svg(svg, "p" + step.picture + "-")).empty()) {
                say(Message::not_rendered, {step.picture, program.name});
                return false;
            }
        }
        page.pictures.push_back(svg);
    }
    // The program's own build compiles none of the drawing runtime, so the page leaves it out.
    std::string main_path = program.folder + "/" + program.name + "_main.cpp";
    for (const std::string& path : program_sources(sources, main_path, {"pictures"})) {
        SourceFile file = {path, ""};
        if (!read_file(sources + "/" + path, file.text)) {
            say(Message::cannot_read, {sources + "/" + path, reason(errno)});
            return false;
        }
        page.sources.push_back(file);
    }
    html = page_html(page);
    return true;
}

std::string current_folder() {
    std::error_code error;
    std::string folder = std::filesystem::current_path(error).string();
    return error ? "/" : folder;
}

// The folder and the file name of `path`.
void split_path(const std::string& path, std::string& folder, std::string& file) {
    std::size_t slash = path.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    file = slash == std::string::npos ? path : path.substr(slash + 1);
}

// Writes the page; when `shown` is not empty, says it wrote it there as it lands.
bool write_page_file(const std::string& page, const std::string& html, const std::string& shown = "") {
    std::string folder_path, file;
    split_path(page, folder_path, file);
    Folder folder;
    bool ok = lock_folder(folder_path, false, folder) && write_whole(folder, file, html, shown);
    close_folder(folder);
    return ok;
}

// The program `name` of the registry; false after saying why there is none.
bool program_named(const std::string& registry, const std::string& name, ProgramInfo& program) {
    std::vector<ProgramInfo> programs;
    if (!load_programs(registry, programs)) return false;
    const ProgramInfo* found = find_program(programs, name);
    if (found == nullptr) {
        say(Message::unknown_program, {name});
        return false;
    }
    program = *found;
    return true;
}

}  // namespace

void start_tool() {
    input_closed = fcntl(STDIN_FILENO, F_GETFD) < 0 && errno == EBADF;
    if (input_closed) {  // held, so that no file opened takes its number
        int held = open("/dev/null", O_WRONLY);
        if (held >= 0 && held != STDIN_FILENO) close(held);
    }
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            int held = open("/dev/null", O_RDONLY);
            if (held >= 0 && held != fd) close(held);
        }
    }
    language = user_language();
    terminal_is_cp949 = user_encoding_is_cp949();  // sets LC_CTYPE from the environment
    std::setlocale(LC_MESSAGES, "");
    mode_t mask = umask(0);
    umask(mask);
    file_mode = 0666 & ~mask;
    struct sigaction action {};
    action.sa_handler = on_stop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a waiting read or wait gives way to the signal
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal_number, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a closed reader shows as EPIPE where the tool writes
    std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit shows as EFBIG, a write that failed
}

int finish_tool(int status) {
    block_stopping_signals(true);
    for (const std::string& path : leftovers) {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    leftovers.clear();
    const int signal_number = stop_signal;
    if (signal_number != 0) {
        const std::string name = signal_name(language, signal_number);
        say(Message::stopped, {terminal_is_cp949 ? text_in_cp949(name) : name});
        std::signal(signal_number, SIG_DFL);
        block_stopping_signals(false);
        raise(signal_number);
        return 128 + signal_number;
    }
    block_stopping_signals(false);
    return status;
}

int draw_program(const Tools& tools, const std::string& name, const std::string& folder) {
    ProgramInfo program;
    if (!program_named(tools.registry, name, program)) return 1;
    DrawingRun run;
    bool shown = false;
    bool drawn = draw_in_work(tools, program, "", run, shown);
    if (stopped()) return 1;
    std::string trace;
    if (!run.work.empty() && !shown && read_file(run.work + "/trace", trace) &&
        !write_all(STDOUT_FILENO, for_terminal(trace))) {
        say(Message::output_lost, {reason(errno)});
        return 1;
    }
    if (!drawn || !write_pictures(name, run, folder)) {
        if (!stopped()) say(Message::no_pictures_written, {name});
        return 1;
    }
    return run.status;
}

// After a page without live mode, one line on what the live mode needs and how to add it, as
// the configure step of the build found it (live_mode_missing.txt: a line for each of clang and
// graphviz that it lacks).
void say_what_live_mode_lacks(const Tools& tools) {
    std::string missing;
    if (!read_file(tools.bin + "/../live_mode_missing.txt", missing)) return;
    std::vector<std::string> pieces;
    if (missing.find("clang") != std::string::npos)
        pieces.push_back(message_text(language, Message::live_needs_clang));
    if (missing.find("graphviz") != std::string::npos)
        pieces.push_back(message_text(language, Message::live_needs_graphviz));
    if (pieces.size() == 2) pieces = {message_text(language, Message::live_needs_both, pieces)};
    if (!pieces.empty()) say(Message::no_live_mode, pieces);
}

int page_of_program(const Tools& tools, const std::string& name, const std::string& page) {
    ProgramInfo program;
    if (!program_named(tools.registry, name, program)) return 1;
    DrawingRun run;
    bool shown = false;
    std::string html;
    // The page shows the trace whatever the program's status.
    const LiveMode live = live_mode_of(program, tools.bin, tools.sources, "");
    bool ok = draw_in_work(tools, program, "", run, shown) &&
              page_html_from_work(program, run.work, tools.sources, live, html) &&
              write_page_file(page, html, absolute_path(page, current_folder()));
    if (!ok) {
        if (!stopped()) say(Message::no_page_written, {name});
        return 1;
    }
    if (live.module.empty()) say_what_live_mode_lacks(tools);
    return 0;
}

int site_of_programs(const Tools& tools, const std::string& site) {
    std::vector<ProgramInfo> programs;
    if (!load_programs(tools.registry, programs)) return 1;
    Folder folder;
    if (!lock_folder(site, true, folder)) return 1;
    // The site's files are written aside and land together at the end, or none of them.
    std::vector<std::string> names, temporaries;
    // The live modes share one copy of Graphviz, when the pages have live modes.
    const bool live = !programs.empty() &&
                      !live_mode_of(programs[0], tools.bin, tools.sources, kSiteGraphviz).module.empty();
    if (live) names.push_back(kSiteGraphviz);
    for (const ProgramInfo& program : programs) names.push_back(program.name + ".html");
    names.push_back("index.html");
    std::string graphviz;
    if (!all_replaceable(folder, names) ||
        (live && (!read_file(graphviz_script(tools.sources), graphviz) ||
                  !write_temporary(folder, kSiteGraphviz, graphviz, temporaries.emplace_back())))) {
        close_folder(folder);
        return 1;
    }
    // Every program runs first, then the pictures of all of them render at once, then the pages.
    std::vector<DrawingRun> runs(programs.size());
    std::vector<PictureJob> jobs;
    for (std::size_t k = 0; k < programs.size(); ++k) {
        bool shown = false;
        const ProgramInfo& program = programs[k];
        std::string session = program.keyboard ? tools.sources + "/" + program.session : std::string();
        if (!make_work_folder(runs[k].work) || !prepare_input(tools, program, session, runs[k], shown) ||
            !run_drawing(tools, program.name, runs[k])) {
            if (!stopped()) say(Message::no_page_written, {program.name});
            close_folder(folder);
            return 1;
        }
        add_pictures(jobs, program.name, runs[k]);
    }
    if (!render_all(jobs)) {
        close_folder(folder);
        return 1;
    }
    std::vector<std::string> thumbnails;  // the first picture of each page, for the index
    for (std::size_t k = 0; k < programs.size(); ++k) {
        std::string html;
        bool ok =
            page_html_from_work(programs[k], runs[k].work, tools.sources,
                                live_mode_of(programs[k], tools.bin, tools.sources, kSiteGraphviz), html) &&
            write_temporary(folder, programs[k].name + ".html", html, temporaries.emplace_back());
        if (!ok) {
            if (!stopped()) say(Message::no_page_written, {programs[k].name});
            close_folder(folder);
            return 1;
        }
        thumbnails.push_back(first_picture(html));
        std::error_code error;  // each program's work folder goes as soon as its page is written
        std::filesystem::remove_all(runs[k].work, error);
    }
    bool ok =
        write_temporary(folder, "index.html", index_html(programs, thumbnails), temporaries.emplace_back());
    if (!ok) {
        if (!stopped()) say(Message::no_index_written);
        close_folder(folder);
        return 1;
    }
    block_stopping_signals(true);
    ok = rename_into_place(folder, temporaries, names);
    if (ok)
        say(Message::wrote_site,
            {absolute_path(site + "/index.html", current_folder()), std::to_string(programs.size())});
    if (ok && !live) say_what_live_mode_lacks(tools);
    block_stopping_signals(false);
    close_folder(folder);
    return ok ? 0 : 1;
}

int page_from_work(const std::string& name, const std::string& work, const std::string& registry,
                   const std::string& sources, const std::string& page) {
    ProgramInfo program;
    std::string html;
    if (!program_named(registry, name, program) ||
        !page_html_from_work(program, work, sources, LiveMode{}, html) || !write_page_file(page, html))
        return 1;
    return 0;
}

int index_of_programs(const std::string& registry, const std::string& index) {
    std::vector<ProgramInfo> programs;
    if (!load_programs(registry, programs)) return 1;
    // The small image of each program is the first picture of its page beside the index.
    std::string folder = std::filesystem::path(index).parent_path().string();
    std::vector<std::string> thumbnails;
    for (const ProgramInfo& program : programs) {
        std::string page;
        read_file((folder.empty() ? "" : folder + "/") + program.name + ".html", page);  // none: no image
        thumbnails.push_back(first_picture(page));
    }
    return write_page_file(index, index_html(programs, thumbnails)) ? 0 : 1;
}

// The picture files: opening and finishing each picture, and its line in pictures.tsv.
#include "pictures/picture_files.h"

#include "pictures/runtime.h"

#if defined(__APPLE__) || defined(__FreeBSD__)
#include <stdlib.h>  // getprogname
#endif
#if defined(__wasi__)
#include <wasi/api.h>  // __wasi_args_get
#endif

#include <cerrno>  // program_invocation_short_name
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace jaryo::dot {

namespace {

#if defined(__wasi__)
// WASI's C library sets no program_invocation_short_name: the name is the program's first
// argument, which its host gives it (the lesson page and cmake/wasi_run.mjs give its name), after
// the last slash.
const char* program_name() {
    static char name[256];
    if (name[0] != '\0') return name;
    __wasi_size_t count = 0;
    __wasi_size_t size = 0;
    if (__wasi_args_sizes_get(&count, &size) == 0 && count > 0) {
        uint8_t** arguments = static_cast<uint8_t**>(std::malloc(count * sizeof(uint8_t*)));
        uint8_t* texts = static_cast<uint8_t*>(std::malloc(size));
        if (arguments != nullptr && texts != nullptr && __wasi_args_get(arguments, texts) == 0) {
            const char* first = reinterpret_cast<const char*>(arguments[0]);
            const char* slash = std::strrchr(first, '/');
            copy_text(name, slash != nullptr ? slash + 1 : first, sizeof name);
        }
        std::free(arguments);
        std::free(texts);
    }
    if (name[0] == '\0') copy_text(name, "picture", sizeof name);  // a host that gives no name
    return name;
}
#else
const char* program_name() {
#if defined(__APPLE__) || defined(__FreeBSD__)
    return getprogname();
#else
    return program_invocation_short_name;
#endif
}
#endif

// The folder the last picture went to and how many pictures it has from this program.
char picture_folder[4096];
int pictures_taken = 0;

#if defined(__wasi__)
// Standard output unbuffered: the lesson page stops the program at its first read of input it
// does not have yet, so everything printed before a read must have reached the page by then.
[[maybe_unused]] const int kUnbufferedOutput = std::setvbuf(stdout, nullptr, _IONBF, 0);
#endif

// Ends the drawing build when the file at `path` cannot be written (errno says why, cleared
// when the file was opened): one line on standard error, the trace printed so far kept as it
// is, and a failure status, so that no picture is lost in silence. While the program exits
// (the held line is written then) exit may not be called again: the output is flushed and the
// program ends at once.
bool exiting = false;
[[noreturn]] void cannot_write(const char* path) {
    const int error = errno != 0 ? errno : EIO;
    std::fprintf(stderr, "pictures: cannot write %s: %s\n", path, std::strerror(error));
    if (!exiting) std::exit(EXIT_FAILURE);
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

// Closes `file`, written to `path`, or ends the drawing build when any of its writes failed.
void close_written(std::FILE* file, const char* path) {
    const bool failed = std::ferror(file) != 0;
    if (std::fclose(file) != 0 || failed) cannot_write(path);
}

// The hook that runs now (note_hook): its file and line.
const char* hook_file = "";
int hook_line = 0;

// The line of pictures.tsv of a picture whose step is held (hold_step). It is written at once,
// with the output offset of the picture, so that a reader of pictures.tsv (the live page, while
// the program waits for a key) has it, and written again over itself, with the offset the
// program has printed to, when its next picture starts or the program ends: the offset only
// grows, so the new line covers the old one.
struct HeldLine {
    bool held;
    char path[4096 + 32];
    long at;  // where the line starts in pictures.tsv
    int number;
    long in_offset;
    char rest[1024 + 512];  // caption, file and line, from the tab before the caption
};
HeldLine held_line;

// Writes `number`'s line into the pictures.tsv at `path`: appended, or over the line that starts
// at `at` when that is not negative. Returns where the line starts; a line that cannot be written
// ends the drawing build (cannot_write).
long write_picture_line(const char* path, long at, int number, long out_offset, long in_offset,
                        const char* rest) {
    std::FILE* list = std::fopen(path, at < 0 ? "a" : "r+");
    if (list == nullptr) cannot_write(path);
    errno = 0;
    if (at >= 0 && std::fseek(list, at, SEEK_SET) != 0) cannot_write(path);
    const long start = std::ftell(list);
    std::fprintf(list, "%02d\t%ld\t%ld%s\n", number, out_offset, in_offset, rest);
    close_written(list, path);
    return start;
}

// Writes the held line, if any, again with the output offset of now.
void write_held_line() {
    if (!held_line.held) return;
    held_line.held = false;
    std::fflush(stdout);
    write_picture_line(held_line.path, held_line.at, held_line.number, std::ftell(stdout),
                       held_line.in_offset, held_line.rest);
}

// The same, as the program exits.
void write_held_line_at_exit() {
    exiting = true;
    write_held_line();
}

// Appends the picture's line to pictures.tsv: number, offsets, caption in UTF-8 on one line, and
// the file and line of the hook that took it; its step held, it is noted to be written again.
void note_picture(const Picture* picture) {
    char caption[1024];
    const bool noted = noted_caption[0] != '\0' && (picture->caption[0] == '\0' || picture->caption_default);
    to_utf8(noted ? noted_caption : picture->caption, caption, sizeof caption);
    for (char* c = caption; *c != '\0'; c++) {
        if (*c == '\t' || *c == '\n' || *c == '\r') *c = ' ';
    }
    char path[sizeof held_line.path];
    std::snprintf(path, sizeof path, "%s/pictures.tsv", picture_folder);
    char rest[sizeof held_line.rest];
    std::snprintf(rest, sizeof rest, "\t%s\t%s\t%d", caption, picture->hook_file, picture->hook_line);
    const long at =
        write_picture_line(path, -1, picture->number, picture->out_offset, picture->in_offset, rest);
    if (!picture->held) return;
    held_line.held = true;
    copy_text(held_line.path, path, sizeof held_line.path);
    held_line.at = at;
    held_line.number = picture->number;
    held_line.in_offset = picture->in_offset;
    copy_text(held_line.rest, rest, sizeof held_line.rest);
}

}  // namespace

Picture* start_picture() {
    const char* folder = std::getenv("JARYO_PICTURES");
    if (folder == nullptr || folder[0] == '\0') return nullptr;
    write_held_line();  // its step ends where this one starts
    std::fflush(stdout);
    if (std::strcmp(folder, picture_folder) != 0) {  // a new folder starts at picture 01
        copy_text(picture_folder, folder, sizeof picture_folder);
        pictures_taken = 0;
    }
    Picture* picture = static_cast<Picture*>(std::calloc(1, sizeof(Picture)));
    if (picture == nullptr) return nullptr;
    picture->number = ++pictures_taken;
    picture->hook_file = hook_file;
    picture->hook_line = hook_line;
    picture->out_offset = std::ftell(stdout);
    picture->in_offset = std::ftell(stdin);
    std::snprintf(picture->path, sizeof picture->path, "%s/%s-%02d.dot", picture_folder, program_name(),
                  picture->number);
    picture->dot = std::fopen(picture->path, "w");
    if (picture->dot == nullptr) cannot_write(picture->path);
    errno = 0;
    std::fputs(
        "digraph picture {\n"
        "  graph [fontname=\"NanumGothic\" bgcolor=\"white\" pad=\"0.2\" nodesep=\"0.35\" "
        "ranksep=\"0.45\"];\n"
        "  node [shape=plaintext fontname=\"NanumGothic\" fontsize=14 fontcolor=\"#212121\"];\n"
        "  edge [color=\"#37474f\" arrowsize=0.8 penwidth=1.2];\n",
        picture->dot);
    return picture;
}

void note_hook(const char* file, int line) {
    hook_file = file;
    hook_line = line;
}

void hold_step(Picture* picture) {
    static const bool at_exit =
        std::atexit(write_held_line_at_exit) == 0;  // the last one ends with the program
    if (at_exit) picture->held = true;
}

void finish_picture(Picture* picture) {
    if (picture == nullptr) return;
    draw_removed_nodes(picture);
    draw_arrows(picture);
    draw_legend(picture);
    std::fprintf(picture->dot, "  graph [rankdir=%s%s];\n}\n", picture->top_down ? "TB" : "LR",
                 picture->ring ? " layout=neato" : "");
    close_written(picture->dot, picture->path);
    note_picture(picture);
    std::free(picture->left_out_at);
    std::free(picture);
    mark_count = 0;
    removed_count = 0;
    noted_caption[0] = '\0';
}

}  // namespace jaryo::dot

// The picture files: opening and finishing each picture, and its line in pictures.tsv.
#include "pictures/picture_files.h"

#include "pictures/runtime.h"

#if defined(__APPLE__) || defined(__FreeBSD__)
#include <stdlib.h>  // getprogname
#endif

#include <cerrno>  // program_invocation_short_name
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace jaryo::dot {

namespace {

const char* program_name() {
#if defined(__APPLE__) || defined(__FreeBSD__)
    return getprogname();
#else
    return program_invocation_short_name;
#endif
}

// The folder the last picture went to and how many pictures it has from this program.
char picture_folder[4096];
int pictures_taken = 0;

#if defined(__wasi__)
// Standard output unbuffered: the lesson page stops the program at its first read of input it
// does not have yet, so everything printed before a read must have reached the page by then.
[[maybe_unused]] const int kUnbufferedOutput = std::setvbuf(stdout, nullptr, _IONBF, 0);
#endif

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
// at `at` when that is not negative. Returns where the line starts, or -1 when it was not written
// (one line on standard error says so).
long write_picture_line(const char* path, long at, int number, long out_offset, long in_offset,
                        const char* rest) {
    std::FILE* list = std::fopen(path, at < 0 ? "a" : "r+");
    if (list == nullptr || (at >= 0 && std::fseek(list, at, SEEK_SET) != 0)) {
        if (list != nullptr) std::fclose(list);
        std::fprintf(stderr, "pictures: cannot write %s\n", path);
        return -1;
    }
    const long start = std::ftell(list);
    std::fprintf(list, "%02d\t%ld\t%ld%s\n", number, out_offset, in_offset, rest);
    std::fclose(list);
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
    if (!picture->held || at < 0) return;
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
    char path[4096 + 256];
    std::snprintf(path, sizeof path, "%s/%s-%02d.dot", picture_folder, program_name(), picture->number);
    picture->dot = std::fopen(path, "w");
    if (picture->dot == nullptr) {
        std::fprintf(stderr, "pictures: cannot write %s\n", path);
        std::free(picture);
        return nullptr;
    }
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
    static const bool at_exit = std::atexit(write_held_line) == 0;  // the last one ends with the program
    if (at_exit) picture->held = true;
}

void finish_picture(Picture* picture) {
    if (picture == nullptr) return;
    draw_removed_nodes(picture);
    draw_arrows(picture);
    draw_legend(picture);
    std::fprintf(picture->dot, "  graph [rankdir=%s%s];\n}\n", picture->top_down ? "TB" : "LR",
                 picture->ring ? " layout=neato" : "");
    std::fclose(picture->dot);
    note_picture(picture);
    std::free(picture->left_out_at);
    std::free(picture);
    mark_count = 0;
    removed_count = 0;
    noted_caption[0] = '\0';
}

}  // namespace jaryo::dot

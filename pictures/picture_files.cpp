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

// Appends the picture's line to pictures.tsv: number, offsets, caption in UTF-8 on one line.
void note_picture(const Picture* picture) {
    char path[4096 + 32];
    std::snprintf(path, sizeof path, "%s/pictures.tsv", picture_folder);
    std::FILE* list = std::fopen(path, "a");
    if (list == nullptr) {
        std::fprintf(stderr, "pictures: cannot write %s\n", path);
        return;
    }
    char caption[1024];
    const bool noted = noted_caption[0] != '\0' && (picture->caption[0] == '\0' || picture->caption_default);
    to_utf8(noted ? noted_caption : picture->caption, caption, sizeof caption);
    for (char* c = caption; *c != '\0'; c++) {
        if (*c == '\t' || *c == '\n' || *c == '\r') *c = ' ';
    }
    std::fprintf(list, "%02d\t%ld\t%ld\t%s\n", picture->number, picture->out_offset, picture->in_offset,
                 caption);
    std::fclose(list);
}

}  // namespace

Picture* start_picture() {
    const char* folder = std::getenv("JARYO_PICTURES");
    if (folder == nullptr || folder[0] == '\0') return nullptr;
    std::fflush(stdout);
    if (std::strcmp(folder, picture_folder) != 0) {  // a new folder starts at picture 01
        copy_text(picture_folder, folder, sizeof picture_folder);
        pictures_taken = 0;
    }
    Picture* picture = static_cast<Picture*>(std::calloc(1, sizeof(Picture)));
    if (picture == nullptr) return nullptr;
    picture->number = ++pictures_taken;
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

// jaryo_page: writes the lesson page of one program from the work folder of its drawing run,
// or the index page of a site of such pages. ./run --page calls it.
//
//   jaryo_page NAME WORK REGISTRY SOURCES PAGE   the page of NAME into the file PAGE
//   jaryo_page --index REGISTRY INDEX            the index of every program into the file INDEX
//
// WORK holds what the drawing build of NAME left: trace (its standard output, CP949), input
// (what it was given to read), pictures.tsv (a line per picture), reads.tsv (a line per line of
// input read) and NAME-NN.svg. The index shows the first picture of each page beside it. REGISTRY is
// programs.tsv of the build folder, SOURCES the source folder. Status 0, or 1 with a line on
// standard error when something cannot be read or written.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pages/page.h"

namespace {

bool write_file(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "jaryo_page: %s\n", message.c_str());
    return 1;
}

bool load_registry(const std::string& path, std::vector<ProgramInfo>& programs, std::string& error) {
    std::string text;
    if (!read_file(path, text)) {
        error = "cannot read the registry " + path;
        return false;
    }
    if (!parse_registry(text, programs, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

int write_index(const std::string& registry, const std::string& index) {
    std::vector<ProgramInfo> programs;
    std::string error;
    if (!load_registry(registry, programs, error)) return fail(error);
    // The small image of each program is the first picture of its page beside the index.
    std::string folder = index.find('/') == std::string::npos ? "." : index.substr(0, index.rfind('/'));
    std::vector<std::string> thumbnails;
    for (const ProgramInfo& program : programs) {
        std::string page;
        read_file(folder + "/" + program.name + ".html", page);  // none: no image
        thumbnails.push_back(first_picture(page));
    }
    if (!write_file(index, index_html(programs, thumbnails))) return fail("cannot write " + index);
    return 0;
}

int write_page(const std::string& name, const std::string& work, const std::string& registry,
               const std::string& sources, const std::string& page_path) {
    std::vector<ProgramInfo> programs;
    std::string error;
    if (!load_registry(registry, programs, error)) return fail(error);
    const ProgramInfo* program = find_program(programs, name);
    if (program == nullptr) return fail("the registry has no program called " + name);

    PageContent page = {};
    page.program = *program;
    std::string trace, input, tsv;
    if (!read_file(work + "/trace", trace)) return fail("cannot read " + work + "/trace");
    read_file(work + "/input", input);       // none: the program was given nothing to read
    read_file(work + "/pictures.tsv", tsv);  // none: the run took no picture
    std::string read_lines;
    read_file(work + "/reads.tsv", read_lines);  // none: the program read no line
    std::vector<PictureMark> marks;
    std::vector<ReadMark> reads;
    if (!parse_pictures(tsv, marks, error)) return fail(work + "/pictures.tsv: " + error);
    if (!parse_reads(read_lines, reads, error)) return fail(work + "/reads.tsv: " + error);
    if (!split_steps(trace, input, marks, reads, page.steps, error)) return fail(work + ": " + error);
    page.typed_nothing = program->keyboard && input.empty();

    for (const Step& step : page.steps) {
        std::string svg;
        if (!step.picture.empty()) {
            std::string path = work + "/" + name + "-" + step.picture + ".svg";
            if (!read_file(path, svg)) return fail("cannot read " + path);
            svg = inline_svg(svg, "p" + step.picture + "-");
            if (svg.empty()) return fail(path + " holds no <svg> element");
        }
        page.pictures.push_back(svg);
    }

    // The program's own build compiles none of the drawing runtime, so the page leaves it out.
    std::string main_path = program->folder + "/" + name + "_main.cpp";
    for (const std::string& path : program_sources(sources, main_path, {"pictures"})) {
        SourceFile file = {path, ""};
        if (!read_file(sources + "/" + path, file.text)) return fail("cannot read " + sources + "/" + path);
        page.sources.push_back(file);
    }

    if (!write_file(page_path, page_html(page))) return fail("cannot write " + page_path);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--index") == 0) return write_index(argv[2], argv[3]);
    if (argc == 6 && argv[1][0] != '-') return write_page(argv[1], argv[2], argv[3], argv[4], argv[5]);
    std::fprintf(stderr,
                 "usage: jaryo_page NAME WORK REGISTRY SOURCES PAGE\n"
                 "       jaryo_page --index REGISTRY INDEX\n");
    return 2;
}

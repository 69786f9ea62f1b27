// jaryo_page: the draw and page modes of ./run, and the page generator beneath them.
//
//   jaryo_page --draw BIN REGISTRY SOURCES CONSOLE NAME [FOLDER]   ./run --draw NAME [FOLDER]
//   jaryo_page --page BIN REGISTRY SOURCES CONSOLE NAME [PAGE]     ./run --page NAME [PAGE]
//   jaryo_page --all BIN REGISTRY SOURCES CONSOLE SITE             ./run --page --all SITE
//   jaryo_page NAME WORK REGISTRY SOURCES PAGE   the page of NAME from a work folder made before
//   jaryo_page --index REGISTRY INDEX            the index of every program into the file INDEX
//
// BIN is the folder of the built programs (BIN/draw/NAME their drawing builds), REGISTRY
// programs.tsv of that build, SOURCES the source folder, CONSOLE the console bridge. A work
// folder holds what the drawing build of NAME left: trace (its standard output, CP949), input
// (what it was given to read), pictures.tsv (a line per picture), reads.tsv (a line per line of
// input read) and NAME-NN.svg. What the modes
// do, and their status, is in pages/work.h; a wrong command line gives status 2.
#include <cstdio>
#include <cstring>
#include <string>

#include "pages/work.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: jaryo_page --draw|--page BIN REGISTRY SOURCES CONSOLE NAME [FILE]\n"
                 "       jaryo_page --all BIN REGISTRY SOURCES CONSOLE SITE\n"
                 "       jaryo_page NAME WORK REGISTRY SOURCES PAGE\n"
                 "       jaryo_page --index REGISTRY INDEX\n");
    return 2;
}

int run_mode(const std::string& mode, int argc, char** argv) {
    if (argc < 7) return usage();
    const Tools tools = {argv[2], argv[3], argv[4], argv[5]};
    const std::string operand = argv[6];
    if (mode == "--all" && argc == 7) return site_of_programs(tools, operand);
    if (mode == "--draw" && argc <= 8)
        return draw_program(tools, operand, argc == 8 ? argv[7] : default_pictures_folder(operand));
    if (mode == "--page" && argc <= 8)
        return page_of_program(tools, operand, argc == 8 ? argv[7] : default_page(operand));
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    start_tool();
    int status = 2;
    bool empty_argument = false;  // an empty name of a file or folder means none
    for (int k = 1; k < argc; ++k) empty_argument = empty_argument || argv[k][0] == '\0';
    if (empty_argument) {
        status = usage();
    } else if (argc >= 2 && (std::strcmp(argv[1], "--draw") == 0 || std::strcmp(argv[1], "--page") == 0 ||
                             std::strcmp(argv[1], "--all") == 0)) {
        status = run_mode(argv[1], argc, argv);
    } else if (argc == 4 && std::strcmp(argv[1], "--index") == 0) {
        status = index_of_programs(argv[2], argv[3]);
    } else if (argc == 6 && argv[1][0] != '-') {
        status = page_from_work(argv[1], argv[2], argv[3], argv[4], argv[5]);
    } else {
        status = usage();
    }
    return finish_tool(status);
}

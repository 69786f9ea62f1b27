// The drawing build's notes of where the lines of input were read (see streams_draw.h).
#include "common/streams_draw.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace jaryo {

void byte_read(int c) {
    static long next_line = 0;  // where the line after the last line break read begins
    if (c == EOF) return;
    const long read = std::ftell(stdin) - 1;  // where c was; a byte put back is read again
    if (read < 0) return;                     // a pipe or a terminal: no offsets to note
    const bool begins_line = read == next_line;
    if (c == '\n') next_line = read + 1;
    const char* folder = std::getenv("JARYO_PICTURES");
    const long printed = std::ftell(stdout);
    if (!begins_line || folder == nullptr || *folder == '\0' || printed < 0) return;
    std::FILE* list = std::fopen((std::string(folder) + "/reads.tsv").c_str(), "a");
    if (list == nullptr) return;
    std::fprintf(list, "%ld\t%ld\n", printed, read);
    std::fclose(list);
}

}  // namespace jaryo

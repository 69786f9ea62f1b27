// The lesson page of one program: its trace cut into steps at the moments its pictures were
// taken, each step's text beside its picture, and the program's source at hand; and the index
// page of a site of such pages. Everything here works in UTF-8; the trace and the typed keys
// arrive in CP949 and are converted once, here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pages/live_page.h"

// Reads the whole file at `path` into `bytes`; false when it cannot be opened or read.
bool read_file(const std::string& path, std::string& bytes);

// One program as the build's registry (programs.tsv) lists it.
struct ProgramInfo {
    std::string name;
    std::string folder;      // its subsystem: lists, trees, ...
    bool keyboard;           // true when it reads the keyboard, false when it only waits for a key
    std::string summary;     // English
    std::string summary_ko;  // Korean, what the pages show
    std::string session;     // its sample session, relative to the source folder; empty for none
    std::string quit;        // the menu choice that quits it; empty for none
};

// Reads the registry: one program a line, eight fields separated by tabs, none empty (name,
// folder, "keyboard" or "waits", summary, Korean summary, sample session, quitting choice, fuzz
// description; "-" for a fact the program does not have, cmake/Jaryo.cmake says more). Returns
// false and says which line is wrong in `error` when a line is not so.
bool parse_registry(const std::string& text, std::vector<ProgramInfo>& programs, std::string& error);

// The program called `name`, or null when the registry has none.
const ProgramInfo* find_program(const std::vector<ProgramInfo>& programs, const std::string& name);

// One picture moment of a drawing run, a line of pictures.tsv: the picture NAME-<number>.svg was
// taken when the program had printed `trace_offset` bytes and read `input_offset` bytes, by the
// hook at line `source_line` of `source_file`.
struct PictureMark {
    std::string number;  // "01", "02", ...
    std::size_t trace_offset;
    std::size_t input_offset;
    std::string caption;      // UTF-8, may be empty
    std::string source_file;  // below the source folder, as lists/linked_list.cpp; empty when not known
    std::size_t source_line;  // 0 when not known
};

// Reads pictures.tsv: number, output offset, input offset, caption, and the hook's file and line.
// Returns false and names the line in `error` when a line has no number, no two offsets or
// offsets that are not whole numbers.
bool parse_pictures(const std::string& text, std::vector<PictureMark>& marks, std::string& error);

// One moment a program began to read a line of input, a line of reads.tsv: it had printed
// `trace_offset` bytes and read `input_offset` bytes.
struct ReadMark {
    std::size_t trace_offset;
    std::size_t input_offset;
};

// Reads reads.tsv: two whole numbers a line. Returns false and names the line in `error` when a
// line is not so.
bool parse_reads(const std::string& text, std::vector<ReadMark>& reads, std::string& error);

// A line the program read, where the terminal showed it: right after the prompt it answered.
struct Answer {
    std::size_t at;    // the place in its step's text, in bytes of UTF-8
    std::string text;  // UTF-8, with its line break when it had one
};

// One step of a page: the output of one operation and then its picture.
struct Step {
    std::string text;             // UTF-8
    std::string typed;            // UTF-8: the input the program read during this step
    std::vector<Answer> answers;  // the lines of `typed`, each where it was read
    std::string picture;          // the number of its picture; empty for the text after the last picture
    std::string caption;
};

// Cuts the CP949 trace and input into steps, one per picture mark and one more for the text
// after the last picture when there is any that is not blank. A picture shows the structure
// after an operation, whose result line may follow it: so a step runs on to the end of the
// line its picture was taken in, unless the program reads or takes another picture before
// that line ends. A blank rest joins the last step. Returns false with a reason in `error` when
// the offsets go backwards or past the end of the trace or the input. The steps' texts
// together are exactly cp949_to_utf8(trace): an offset that falls inside a two-byte character
// moves to its end. With `reads`, each line read stands in its step as an answer at the place
// it was read; without, a step's keys are the input read during it, to the end of the line it
// was reading.
bool split_steps(const std::string& trace, const std::string& input, const std::vector<PictureMark>& marks,
                 const std::vector<ReadMark>& reads, std::vector<Step>& steps, std::string& error);

// CP949 bytes as UTF-8; a byte that starts no CP949 character becomes U+FFFD.
std::string cp949_to_utf8(const std::string& bytes);

// Appends `text` (UTF-8) to `html` so that an HTML parser gives back the same characters:
// & < > " ' as character references, a carriage return and the other control characters but
// tab and line feed as numeric references. NUL cannot be part of an HTML text; it becomes U+FFFD.
void append_escaped(std::string& html, const std::string& text);

// The files a program's own build compiles, as paths below the source folder `root`: its main
// file `main_path` first, then each header it includes with quotes ("lists/linked_list.h") and
// the source beside that header, followed through their own includes, each file once. Headers in
// the folders `left_out` (say "pictures") and what they include are not followed, nor the
// drawing build's files (NAME_draw.h, NAME_draw.cpp) and what course_code() leaves out.
std::vector<std::string> program_sources(const std::string& root, const std::string& main_path,
                                         const std::vector<std::string>& left_out);

// A C++ source as the course has it, without the lines that only the drawing build needs: the
// picture hooks JARYO_PICTURE(...) (with the lines a hook goes on over), the line
// #include "pictures/picture.h" and each #ifdef JARYO_DRAWING block (a header-only module's
// include of its drawing header). The blank lines around a line left out become one.
std::string course_code(const std::string& source);

// An <svg> element to put inside a page: the SVG document `svg` without what comes before its
// <svg> tag (XML declaration, doctype, comments), its ids prefixed with `prefix` (and the
// references to them), so that several pictures on one page never share an id.
std::string inline_svg(const std::string& svg, const std::string& prefix);

// A source file shown on the page.
struct SourceFile {
    std::string path;  // below the source folder, e.g. lists/list_edit.cpp
    std::string text;
};

// Everything one page shows.
struct PageContent {
    ProgramInfo program;
    std::vector<Step> steps;
    std::vector<std::string> pictures;  // for each step the inline <svg> of its picture, or empty
    bool typed_nothing;                 // a keyboard program was given no input at all
    std::vector<SourceFile> sources;
    LiveMode live;  // the live mode; none when its module is empty
};

// The whole page, one self-contained HTML document.
std::string page_html(const PageContent& page);

// The first picture of a page made by page_html, as an <svg> element, or empty when it has none.
std::string first_picture(const std::string& page);

// The index of a site: the programs by subsystem, each linking NAME.html with its Korean
// summary (the English one below it) and a small image of `thumbnails[k]`, the first picture
// of program k's page (first_picture; empty for none).
std::string index_html(const std::vector<ProgramInfo>& programs, const std::vector<std::string>& thumbnails);

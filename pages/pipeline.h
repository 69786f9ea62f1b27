// The pieces of ./run --draw and --page that decide rather than do: which language the user
// reads, the messages in it, how typed keys become the CP949 a program reads, which files of a
// folder are a program's numbered pictures, and whether a rendered picture is whole. The tool
// jaryo_page (pages/work.cpp) starts the processes and writes the files with them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "runner/language.h"

// Every message of the draw and page modes, with what its {1}, {2} stand for.
enum class Message {
    type_keys,            // name
    cannot_read_keys,     // name, reason
    keys_not_cp949,       // name, line
    cannot_make_work,     // reason
    cannot_write_work,    // reason
    cannot_start,         // program, reason
    run_failed,           // name
    not_rendered,         // number, name
    cannot_make_folder,   // folder, reason
    cannot_write,         // file, reason
    waiting_for_folder,   // folder
    wrote_picture,        // file
    no_pictures_written,  // name
    no_page_written,      // name
    wrote_page,           // absolute path of the page
    wrote_site,           // absolute path of the index, number of pages
    no_index_written,     //
    output_lost,          // reason
    stopped,              // signal's name
    no_session_recorded,  // name
    cannot_read,          // file, reason
    unknown_program,      // name
    not_a_file,           // path
    picture_missing,      // name, number
    no_live_mode,         // what it lacks: live_needs_clang, live_needs_graphviz or both
    live_needs_clang,     //
    live_needs_graphviz,  //
    live_needs_both,      // the one, the other
    count
};

// The text of `message` in `language`, each {N} replaced by arguments[N - 1]; its own words in
// CP949 when `in_cp949`, in UTF-8 otherwise (the arguments are put in as they are).
std::string message_text(Language language, Message message, const std::vector<std::string>& arguments = {},
                         bool in_cp949 = false);

// `utf8` in CP949 (as it is when CP949 lacks one of its characters).
std::string text_in_cp949(const std::string& utf8);

// Converts the keys a user gave (`typed`, in the terminal's encoding: CP949 when
// `terminal_is_cp949`, UTF-8 otherwise) to the CP949 a program reads, into `cp949`. UTF-8 keys
// that are not UTF-8, or hold a character CP949 lacks, are refused: false, with the number of
// the first such line (from 1) in `bad_line`. CP949 keys pass as they are.
bool keys_to_cp949(const std::string& typed, bool terminal_is_cp949, std::string& cp949,
                   std::size_t& bad_line);

// What a program that only waits is given to read: a line break for each of its waits.
std::string answers_for_waits();

// True when `file` is one of the numbered pictures of the program `name`: NAME-NN.svg, NN
// being one or more digits.
bool is_numbered_picture(const std::string& file, const std::string& name);

// True when `svg` is a whole SVG document as Graphviz writes it: an <svg element and its end.
bool svg_is_whole(const std::string& svg);

// A picture file that says what it shows by itself, for a slide or a document: the SVG document
// `svg` as Graphviz wrote it, with `caption` (UTF-8) written as its first line above the
// drawing and as its accessible name (its one <title>, first in the <svg>, and aria-label), in
// place of Graphviz's titles (the graph's "picture", the names of its nodes and arrows). `svg`
// as it is when it is not whole.
std::string self_contained_svg(const std::string& svg, const std::string& caption);

// One step of a drawing run as steps.tsv lists it beside the pictures.
struct StepLine {
    std::string picture;      // NAME-NN.svg
    std::string caption;      // UTF-8
    std::string source_file;  // the file of the hook that took the picture, as lists/linked_list.cpp
    std::size_t source_line;  // its line; 0 when not known
};

// steps.tsv: a heading line, then one line a step, "1<TAB>NAME-01.svg<TAB>caption<TAB>file<TAB>line"
// (the caption's tabs and line breaks as blanks; an unknown line left empty).
std::string steps_table(const std::vector<StepLine>& steps);

// `path` as an absolute path, taken from `current_folder` (itself absolute) when relative;
// "." and ".." are resolved as written, without looking at the disk.
std::string absolute_path(const std::string& path, const std::string& current_folder);

// The folder ./run --draw NAME writes into when none is given, and the page of --page NAME.
std::string default_pictures_folder(const std::string& name);
std::string default_page(const std::string& name);

// The short name of a signal that stops the tool: "Ctrl-C" for SIGINT, "SIGTERM", "SIGHUP".
const char* signal_name(Language language, int signal_number);

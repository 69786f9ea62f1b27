// The draw and page modes of ./run as one tool does them: the keys prepared in one way, the
// drawing build run in a work folder of its own, the pictures rendered with Graphviz on several
// processes at once, and the results written whole or not at all.
//
// Every temporary file lives in one work folder (or, while it is written, beside its final
// place as .NAME.XXXXXX), removed on every way out, Ctrl-C, SIGTERM and SIGHUP included: such a
// signal ends every process the tool started at once and then ends the tool by the same signal,
// after one line on standard error. A file is written to a new temporary file in its folder and
// renamed into place, so a symbolic link in its place is replaced, never written through. Two
// runs writing into one folder take turns (a lock on the folder). Any step that fails (keys
// that cannot be read or converted, a drawing run that reports a failure, a picture that does
// not render, a file that cannot be written) gives one line on standard error and status 1,
// and nothing said to be written that is not whole.
#pragma once

#include <string>

#include "pages/pipeline.h"

// What the tool works with.
struct Tools {
    std::string bin;       // the built programs: NAME, and draw/NAME its drawing build
    std::string registry;  // programs.tsv of that build
    std::string sources;   // the source folder (the pages show the programs' files from it)
    std::string console;   // the console bridge, which runs a keyboard program live
};

// Takes note of the user's language and the terminal's encoding, catches the signals that stop
// the tool and checks what standard input is. Call it first, before any file is opened.
void start_tool();

// ./run --draw NAME [FOLDER]: the trace on standard output, NAME-NN.svg into `folder`
// (replacing NAME's earlier numbered pictures there). Status: the program's, or 1 after a
// failed step.
int draw_program(const Tools& tools, const std::string& name, const std::string& folder);

// ./run --page NAME [PAGE]: the lesson page of NAME into the file `page`.
int page_of_program(const Tools& tools, const std::string& name, const std::string& page);

// ./run --page --all SITE: a page of every program, with its sample session when it reads the
// keyboard, and SITE/index.html.
int site_of_programs(const Tools& tools, const std::string& site);

// The page of NAME from a work folder made beforehand, into the file `page`.
int page_from_work(const std::string& name, const std::string& work, const std::string& registry,
                   const std::string& sources, const std::string& page);

// The index of every program of `registry` into the file `index`.
int index_of_programs(const std::string& registry, const std::string& index);

// Ends the tool with `status`: removes what is temporary and, when a signal stopped it, says
// so and ends by that signal.
int finish_tool(int status);

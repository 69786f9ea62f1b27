// The live mode's part of a lesson page: the program's drawing build, compiled to WebAssembly,
// runs in the page on the student's own input (pages/live.js and pages/live_ui.js do the work
// in the browser). A page without it, or opened without script or WebAssembly, has its recorded
// steps only.
#pragma once

#include <string>

// What a page needs for its live mode.
struct LiveMode {
    std::string module;        // the bytes of the program's drawing build for WASI; empty: no live mode
    std::string scripts;       // pages/live.js and pages/live_ui.js, one after the other
    std::string graphviz;      // viz.js (Graphviz for the browser) to hold in the page itself, or empty
    std::string graphviz_src;  // with `graphviz` empty: where the page finds viz.js (a site's graphviz.js)
};

// `bytes` in base64, as a page holds the module.
std::string base64(const std::string& bytes);

// The live section of the page of `program` (its name, and whether it reads the keyboard), with
// the module and the scripts, to stand before the page's <main>; empty without a module.
std::string live_section(const std::string& program, bool keyboard, const LiveMode& live);

// The scripts to stand at the end of the page's <body>; empty without a module.
std::string live_scripts(const LiveMode& live);

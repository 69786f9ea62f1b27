// The lesson page of one program and the index of a site (see page.h).
#include "pages/page.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "encoding/cp949.h"

namespace {

// The fields of one tab-separated line.
std::vector<std::string> split_fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// The lines of `text` without their line ends (a carriage return before one included); a last
// line without a line end counts, an empty last line does not.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The whole number in `field`, digits only, in `value`; false for anything else.
bool parse_offset(const std::string& field, std::size_t& value) {
    if (field.empty() || field.size() > 18) return false;
    value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return true;
}

const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// Decodes the characters that start in bytes[from, to) (the last one may reach past `to`) and
// returns where the next character starts. A byte that starts no character shows as U+FFFD.
// Every C library this builds with has CP949; one that had not could make no page at all, so
// it says so and ends.
std::size_t decode_span(const std::string& bytes, std::size_t from, std::size_t to, std::string& out) {
    if (!jaryo::cp949::available()) {
        std::fprintf(stderr, "jaryo_page: this system's iconv cannot convert CP949 to UTF-8\n");
        std::exit(1);
    }
    std::size_t at = from;
    while (at < to) {
        const jaryo::cp949::Character character =
            jaryo::cp949::decode(std::string_view(bytes).substr(at), jaryo::cp949::Stray::replacement);
        out.append(character.utf8, character.size);
        at += character.length;
    }
    return at;
}

// Where the line of `input` that `offset` falls in ends (after its line break): a terminal hands
// a program its keys a whole line at a time, so the keys of a step are whole lines even when the
// program has read only the first character of the last one (scanf(" %c") leaves the Enter).
std::size_t end_of_line(const std::string& input, std::size_t offset) {
    if (offset == 0 || input[offset - 1] == '\n') return offset;
    std::size_t line_break = input.find('\n', offset);
    return line_break == std::string::npos ? input.size() : line_break + 1;
}

// The quoted includes of a C++ source: "lists/linked_list.h" from #include "lists/linked_list.h".
std::vector<std::string> quoted_includes(const std::string& source) {
    std::vector<std::string> names;
    for (const std::string& line : split_lines(source)) {
        std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line[at] != '#') continue;
        at = line.find_first_not_of(" \t", at + 1);
        if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
        std::size_t open = line.find_first_not_of(" \t", at + 7);
        if (open == std::string::npos || line[open] != '"') continue;
        std::size_t close = line.find('"', open + 1);
        if (close == std::string::npos) continue;
        names.push_back(line.substr(open + 1, close - open - 1));
    }
    return names;
}

// The words of a preprocessor line after its #, before a // comment: {"ifdef", "JARYO_DRAWING"}
// from "#  ifdef JARYO_DRAWING"; none for any other line.
std::vector<std::string> directive_words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return words;
    std::string rest = line.substr(at + 1, line.find("//", at) - at - 1);
    for (std::size_t start = rest.find_first_not_of(" \t\r\n"); start != std::string::npos;
         start = rest.find_first_not_of(" \t\r\n", start)) {
        std::size_t end = rest.find_first_of(" \t\r\n", start);
        words.push_back(rest.substr(start, end - start));
        start = end;
    }
    return words;
}

// How many parentheses `line` leaves open (negative: closes), counted outside its string and
// character literals and before a // comment.
int open_parentheses(const std::string& line) {
    int open = 0;
    char quote = 0;  // the quote of the literal being read, or 0
    for (std::size_t k = 0; k < line.size(); ++k) {
        char c = line[k];
        if (quote != 0) {
            if (c == '\\') {
                ++k;
            } else if (c == quote) {
                quote = 0;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (line.compare(k, 2, "//") == 0) {
            break;
        } else if (c == '(') {
            ++open;
        } else if (c == ')') {
            --open;
        }
    }
    return open;
}

// True when `line` begins a picture hook, JARYO_PICTURE(...).
bool begins_hook(const std::string& line) {
    std::size_t at = line.find_first_not_of(" \t");
    return at != std::string::npos && line.compare(at, 14, "JARYO_PICTURE(") == 0;
}

bool is_blank(const std::string& line) {
    return line.find_first_not_of(" \t\r\n") == std::string::npos;
}

// True for the drawing build's own files, NAME_draw.h and NAME_draw.cpp.
bool is_drawing_file(const std::string& path) {
    std::size_t dot = path.rfind('.');
    return dot != std::string::npos && dot >= 5 && path.compare(dot - 5, 5, "_draw") == 0;
}

bool file_exists(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

// True when `path` lies in one of `folders`.
bool in_folders(const std::string& path, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders)
        if (path.compare(0, folder.size() + 1, folder + "/") == 0) return true;
    return false;
}

void add_once(std::vector<std::string>& paths, const std::string& path) {
    for (const std::string& known : paths)
        if (known == path) return;
    paths.push_back(path);
}

// Replaces every `from` in `text` with `to`.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

// What was typed, key line by key line: "2", "K" for "2\nK\n", each shown with ⏎ where the
// line ended with Enter.
void append_typed(std::string& html, const std::string& typed) {
    html += "<p class=\"typed\"><span class=\"typed-label\">keys typed:</span> ";
    std::size_t start = 0;
    while (start < typed.size()) {
        std::size_t end = typed.find('\n', start);
        bool entered = end != std::string::npos;
        if (!entered) end = typed.size();
        html += "<kbd>";
        append_escaped(html, typed.substr(start, end - start));
        if (entered) html += "\xE2\x8F\x8E";  // ⏎
        html += "</kbd> ";
        start = end + 1;
    }
    html += "</p>\n";
}

const char kStyle[] = R"css(
:root {
  --mono: "D2Coding", "NanumGothicCoding", "Noto Sans Mono CJK KR", "Noto Sans Mono CJK",
    "Nanum Gothic Coding", monospace;
  --sans: "Noto Sans CJK KR", "NanumBarunGothic", "NanumGothic", "Malgun Gothic", "Apple SD Gothic Neo",
    sans-serif;
  --accent: #1f5fa8;
  color-scheme: light;
}
html { font-size: 20px; }
@media (min-width: 1600px) { html { font-size: 24px; } }
body { margin: 0; font-family: var(--sans); line-height: 1.45; color: #111; background: #fff; }
header { padding: 0.8rem 1.5rem 0.6rem; border-bottom: 3px solid var(--accent); }
header p { margin: 0; }
.subsystem { color: #444; font-size: 0.9rem; }
h1 { margin: 0; font-family: var(--mono); font-size: 1.9rem; line-height: 1.2; }
.summary { font-size: 1.1rem; }
.summary-en { color: #444; font-size: 0.85rem; }
.notice { margin: 0.8rem 1.5rem 0; padding: 0.5rem 0.8rem; background: #fff4d6; border-left: 5px solid #c98a00; }
.controls { position: sticky; top: 0; z-index: 1; display: flex; flex-wrap: wrap; align-items: center;
  gap: 0.5rem 0.8rem; padding: 0.5rem 1.5rem; background: #eef2f7; border-bottom: 1px solid #c5ceda; }
.controls[hidden] { display: none; }
.controls button { font: inherit; padding: 0.25rem 0.9rem; min-height: 2.2rem; color: #111; background: #fff;
  border: 2px solid #4a5a70; border-radius: 0.4rem; cursor: pointer; }
.controls button:hover:enabled { background: #dde7f3; }
.controls button:disabled { color: #888; border-color: #bbb; cursor: default; }
.counter { min-width: 5.5ch; font-size: 1.3rem; font-weight: bold; text-align: center;
  font-variant-numeric: tabular-nums; }
.keys-hint { color: #555; font-size: 0.85rem; }
main { padding: 0 1.5rem; }
.step { padding: 0.9rem 0 1.1rem; border-bottom: 1px solid #d5d5d5; scroll-margin-top: 4rem; }
.step > h2 { margin: 0 0 0.5rem; color: #444; font-size: 0.95rem; font-weight: normal; }
.stepping .step { display: none; border-bottom: 0; }
.stepping .step.current, .stepping.all .step { display: block; }
.stepping.all .step { border-bottom: 1px solid #d5d5d5; }
.stepping .step > h2 { display: none; }
.stepping.all .step > h2 { display: block; }
.stepping.all .counter, .stepping.all .move, .stepping.all .keys-hint { display: none; }
.step-body { display: flex; flex-direction: column; gap: 1rem; }
.text { min-width: 0; align-self: flex-start; max-width: 100%; }
@media (min-width: 900px) {
  .step-body:not(.wide) { flex-direction: row; align-items: flex-start; gap: 1.5rem; }
  .step-body:not(.wide) .text { flex: 0 1 auto; max-width: 62%; }
  .step-body:not(.wide) .picture { flex: 1 1 0; }
}
pre.trace { margin: 0; padding: 0.5rem 0.8rem; font-family: var(--mono); font-size: 1.1rem; line-height: 1.4;
  white-space: pre; overflow-x: auto; tab-size: 8; background: #f7f7f4; border-left: 5px solid var(--accent); }
pre.trace:empty { display: none; }
.typed { margin: 0 0 0.5rem; }
.typed-label { color: #444; font-size: 0.9rem; }
kbd { display: inline-block; margin: 0.1rem 0.15rem; padding: 0 0.45rem; font-family: var(--mono);
  font-size: 1rem; white-space: pre; background: #fff; border: 2px solid #777; border-bottom-width: 4px;
  border-radius: 0.35rem; }
.picture { margin: 0; min-width: 0; }
.picture svg { display: block; width: min(100%, calc(var(--picture-width, 100%) * 2)); height: auto;
  max-height: max(16rem, calc(100vh - 11rem)); }
.picture figcaption { margin-top: 0.3rem; color: #333; font-size: 0.95rem; }
details.source { margin: 1rem 1.5rem 2rem; }
details.source > summary { cursor: pointer; font-size: 1.1rem; font-weight: bold; }
.source-note { margin: 0.3rem 0 0; color: #444; font-size: 0.9rem; }
.file h3 { margin: 1rem 0 0.3rem; font-family: var(--mono); font-size: 1rem; }
.file pre { margin: 0; padding: 0.5rem 0.8rem; font-family: var(--mono); font-size: 0.85rem; line-height: 1.35;
  overflow-x: auto; tab-size: 4; background: #f7f7f4; border: 1px solid #ddd; }
.index main { padding-bottom: 2rem; }
.subsystem-list h2 { margin: 1.2rem 0 0.3rem; font-size: 1.3rem; }
.subsystem-list ul { margin: 0; padding-left: 1.2rem; }
.subsystem-list li { margin: 0.25rem 0; }
.subsystem-list a { font-family: var(--mono); font-weight: bold; color: var(--accent); margin-right: 0.4rem; }
.session { color: #555; font-size: 0.9rem; }
@media (max-width: 640px) {
  html { font-size: 16px; }
  header, .controls, main { padding-left: 0.75rem; padding-right: 0.75rem; }
  details.source { margin-left: 0.75rem; margin-right: 0.75rem; }
  pre.trace { font-size: 0.85rem; padding: 0.4rem 0.5rem; }
  .keys-hint { display: none; }
}
@media print {
  html { font-size: 12pt; }
  .controls { display: none !important; }
  .step { display: block !important; break-inside: avoid; }
  .step > h2 { display: block !important; }
  pre.trace { white-space: pre-wrap; }
}
)css";

// Steps one at a time once the script runs; without it every step shows, one after another.
const char kScript[] = R"js(
(function () {
  "use strict";
  var steps = document.querySelectorAll(".step");
  if (steps.length === 0) return;
  var controls = document.getElementById("controls");
  var previous = document.getElementById("previous");
  var next = document.getElementById("next");
  var counter = document.getElementById("counter");
  var showAll = document.getElementById("show-all");
  var body = document.body;
  var current = 0;

  // The step a URL fragment such as #step-3 names, counted from 0, or -1.
  function stepInHash() {
    var match = /^#step-([0-9]+)$/.exec(window.location.hash);
    return match ? Number(match[1]) - 1 : -1;
  }

  function show(index) {
    current = Math.max(0, Math.min(steps.length - 1, index));
    for (var k = 0; k < steps.length; k++) steps[k].classList.toggle("current", k === current);
    counter.textContent = (current + 1) + " / " + steps.length;
    previous.disabled = current === 0;
    next.disabled = current === steps.length - 1;
  }

  // A move by the user: the address names the new step, so that a reload or a link keeps it.
  function move(index) {
    show(index);
    var hash = "#step-" + (current + 1);
    if (window.location.hash !== hash) {
      try { window.history.replaceState(null, "", hash); } catch (e) { /* a browser that forbids it */ }
    }
    if (steps[current].getBoundingClientRect().top < 0) steps[current].scrollIntoView();
  }

  function toggleAll() {
    var all = body.classList.toggle("all");
    showAll.textContent = all ? "One step at a time" : "Show all";
    showAll.setAttribute("aria-pressed", all ? "true" : "false");
  }

  previous.addEventListener("click", function () { move(current - 1); });
  next.addEventListener("click", function () { move(current + 1); });
  showAll.addEventListener("click", toggleAll);
  document.addEventListener("keydown", function (event) {
    if (event.altKey || event.ctrlKey || event.metaKey || body.classList.contains("all")) return;
    if (event.key === "ArrowRight") move(current + 1);
    else if (event.key === "ArrowLeft") move(current - 1);
    else return;
    event.preventDefault();
  });
  window.addEventListener("hashchange", function () {
    var index = stepInHash();
    if (index >= 0) show(index);
  });

  controls.hidden = false;
  body.classList.add("stepping");
  show(Math.max(0, stepInHash()));
})();
)js";

void append_head(std::string& html, const std::string& title) {
    html += "<!DOCTYPE html>\n<html lang=\"ko\">\n<head>\n<meta charset=\"utf-8\">\n";
    html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    append_escaped(html, title);
    html += "</title>\n<style>";
    html += kStyle;
    html += "</style>\n</head>\n";
}

// The length in CSS pixels of the attribute `name` ("width", "height") of the <svg> start tag
// `svg` (Graphviz gives points), or 0.
double svg_length_px(const std::string& svg, const char* name) {
    std::string key = std::string(" ") + name + "=\"";
    std::size_t tag_end = svg.find('>');
    std::size_t at = svg.find(key);
    if (at == std::string::npos || at > tag_end) return 0;
    char* unit = nullptr;
    double length = std::strtod(svg.c_str() + at + key.size(), &unit);
    if (unit != nullptr && std::strncmp(unit, "pt", 2) == 0) length = length * 4 / 3;
    return length > 0 ? length : 0;
}

// The widest line of `text` (UTF-8) in terminal columns: a Hangul syllable or another wide
// character takes two, a tab goes on to the next multiple of eight.
std::size_t widest_line(const std::string& text) {
    std::size_t widest = 0, column = 0;
    for (std::size_t at = 0; at < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[at]);
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        unsigned long code = lead;
        if (length == 3 && at + 2 < text.size())
            code = ((lead & 0x0F) << 12) | ((text[at + 1] & 0x3F) << 6) | (text[at + 2] & 0x3F);
        if (lead == '\n') {
            column = 0;
        } else if (lead == '\t') {
            column = (column / 8 + 1) * 8;
        } else {
            bool wide =
                length == 3 && ((code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                                (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                                (code >= 0xFF00 && code <= 0xFF60) || (code >= 0xFFE0 && code <= 0xFFE6));
            column += wide ? 2 : 1;
        }
        if (column > widest) widest = column;
        at += length;
    }
    return widest;
}

void append_step(std::string& html, const Step& step, const std::string& picture, std::size_t number,
                 std::size_t count, bool keyboard) {
    // A picture may grow to twice the size Graphviz made it, as far as its room goes. A wide one
    // (a list, a row of cells) reads better under the text, across the page, than beside it;
    // so does a picture beside long lines, which would not fit beside it without scrolling.
    double width = svg_length_px(picture, "width"), height = svg_length_px(picture, "height");
    bool wide = (width > 0 && height > 0 && width > 2.2 * height) || widest_line(step.text) > 60;
    std::string n = std::to_string(number);
    html += "<section class=\"step\" id=\"step-" + n + "\">\n<h2>Step " + n + " / " + std::to_string(count) +
            "</h2>\n<div class=\"step-body" + (wide ? " wide" : "") + "\">\n<div class=\"text\">\n";
    if (keyboard && !step.typed.empty()) append_typed(html, step.typed);
    // The parser drops one line break right after <pre>: this one, so that a step's own first
    // line break stays part of its text.
    html += "<pre class=\"trace\">\n";
    append_escaped(html, step.text);
    html += "</pre>\n</div>\n";
    if (!picture.empty()) {
        html += "<figure class=\"picture\"";
        if (width > 0)
            html += " style=\"--picture-width: " + std::to_string(static_cast<int>(width)) + "px\"";
        html += ">\n";
        html += picture;
        if (!step.caption.empty()) {
            html += "\n<figcaption>";
            append_escaped(html, step.caption);
            html += "</figcaption>";
        }
        html += "\n</figure>\n";
    }
    html += "</div>\n</section>\n";
}

// The program's files as the course has them (course_code), with a line under the summary that
// says so when a file had lines of the drawing build.
void append_sources(std::string& html, const std::vector<SourceFile>& sources) {
    if (sources.empty()) return;
    std::vector<std::string> texts;
    bool left_out = false;
    for (const SourceFile& file : sources) {
        texts.push_back(course_code(file.text));
        if (texts.back() != file.text) left_out = true;
    }
    html += "<details class=\"source\">\n<summary>Source code: ";
    append_escaped(html, sources[0].path);
    if (sources.size() == 2) html += " and the file it uses";
    if (sources.size() > 2) html += " and the " + std::to_string(sources.size() - 1) + " files it uses";
    html += "</summary>\n";
    if (left_out)
        html +=
            "<p class=\"source-note\">그림을 그리는 데에만 쓰는 줄(그림 훅과 그 #include)은 빼고 보여 "
            "줍니다.</p>\n";
    for (std::size_t k = 0; k < sources.size(); ++k) {
        html += "<section class=\"file\">\n<h3>";
        append_escaped(html, sources[k].path);
        html += "</h3>\n<pre>\n";
        append_escaped(html, texts[k]);
        html += "</pre>\n</section>\n";
    }
    html += "</details>\n";
}

}  // namespace

bool read_file(const std::string& path, std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    bytes.clear();
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool parse_registry(const std::string& text, std::vector<ProgramInfo>& programs, std::string& error) {
    programs.clear();
    std::vector<std::string> lines = split_lines(text);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::vector<std::string> fields = split_fields(lines[k]);
        bool complete = fields.size() == 8;
        for (const std::string& field : fields) complete = complete && !field.empty();
        if (!complete || (fields[2] != "keyboard" && fields[2] != "waits")) {
            error = "line " + std::to_string(k + 1) +
                    " is not: name, folder, keyboard or waits, summary, Korean summary, session, quit, fuzz";
            return false;
        }
        programs.push_back({fields[0], fields[1], fields[2] == "keyboard", fields[3], fields[4],
                            fields[5] == "-" ? std::string() : fields[5]});
    }
    return true;
}

const ProgramInfo* find_program(const std::vector<ProgramInfo>& programs, const std::string& name) {
    for (const ProgramInfo& program : programs)
        if (program.name == name) return &program;
    return nullptr;
}

bool parse_pictures(const std::string& text, std::vector<PictureMark>& marks, std::string& error) {
    marks.clear();
    std::vector<std::string> lines = split_lines(text);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::vector<std::string> fields = split_fields(lines[k]);
        PictureMark mark = {};
        bool ok = fields.size() >= 3 && !fields[0].empty() && parse_offset(fields[1], mark.trace_offset) &&
                  parse_offset(fields[2], mark.input_offset);
        if (!ok) {
            error = "line " + std::to_string(k + 1) + " is not: number, output offset, input offset, caption";
            return false;
        }
        mark.number = fields[0];
        if (fields.size() > 3) mark.caption = fields[3];
        marks.push_back(mark);
    }
    return true;
}

std::string cp949_to_utf8(const std::string& bytes) {
    std::string text;
    decode_span(bytes, 0, bytes.size(), text);
    return text;
}

bool split_steps(const std::string& trace, const std::string& input, const std::vector<PictureMark>& marks,
                 std::vector<Step>& steps, std::string& error) {
    steps.clear();
    std::size_t trace_at = 0, input_at = 0;      // where the next step starts, in bytes
    std::size_t trace_mark = 0, input_mark = 0;  // the previous picture's offsets
    for (const PictureMark& mark : marks) {
        if (mark.trace_offset < trace_mark || mark.trace_offset > trace.size() ||
            mark.input_offset < input_mark || mark.input_offset > input.size()) {
            error = "picture " + mark.number + " has offsets " + std::to_string(mark.trace_offset) + " and " +
                    std::to_string(mark.input_offset) + ", not between the previous picture's and the end";
            return false;
        }
        std::string text, typed;
        if (mark.trace_offset > trace_at) trace_at = decode_span(trace, trace_at, mark.trace_offset, text);
        std::size_t typed_end = end_of_line(input, mark.input_offset);
        if (typed_end > input_at) input_at = decode_span(input, input_at, typed_end, typed);
        trace_mark = mark.trace_offset;
        input_mark = mark.input_offset;
        steps.push_back({text, typed, mark.number, mark.caption});
    }
    // The text after the last picture, with the input left from there on: where the program
    // stopped reading is not recorded, so the rest of the input counts as typed at this step.
    if (trace_at < trace.size() || steps.empty()) {
        std::string text, typed;
        decode_span(trace, trace_at, trace.size(), text);
        decode_span(input, input_at, input.size(), typed);
        steps.push_back({text, typed, "", ""});
    }
    return true;
}

void append_escaped(std::string& html, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            case '\'':
                html += "&#39;";
                break;
            case '\0':
                html += kReplacement;
                break;
            case '\t':
            case '\n':
                html.push_back(c);
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    html += "&#" + std::to_string(static_cast<unsigned char>(c)) + ";";
                } else {
                    html.push_back(c);
                }
        }
    }
}

std::string course_code(const std::string& source) {
    std::string kept;
    bool last_blank = true;  // the last line kept is blank, or none is kept yet
    bool dropped = false;    // a line was left out since the last line kept that is not blank
    int hook_open = 0;       // the parentheses a hook of several lines still has open
    int drawing_depth = 0;   // how deep in an #ifdef JARYO_DRAWING block, 0 outside one
    for (std::size_t start = 0; start < source.size();) {
        std::size_t end = source.find('\n', start);
        end = end == std::string::npos ? source.size() : end + 1;
        std::string line = source.substr(start, end - start);
        start = end;
        std::vector<std::string> words = directive_words(line);
        std::vector<std::string> includes = quoted_includes(line);
        bool drop = true;
        if (hook_open > 0) {
            hook_open += open_parentheses(line);
        } else if (drawing_depth > 0) {
            if (!words.empty() && words[0].compare(0, 2, "if") == 0) ++drawing_depth;
            if (!words.empty() && words[0] == "endif") --drawing_depth;
        } else if (begins_hook(line)) {
            hook_open = open_parentheses(line);
        } else if (words.size() >= 2 && words[0] == "ifdef" && words[1] == "JARYO_DRAWING") {
            drawing_depth = 1;
        } else if (!(includes.size() == 1 && includes[0] == "pictures/picture.h")) {
            drop = is_blank(line) && dropped && last_blank;  // the blank lines around it become one
        }
        if (drop) {
            dropped = true;
            continue;
        }
        kept += line;
        last_blank = is_blank(line);
        if (!last_blank) dropped = false;
    }
    return kept;
}

std::vector<std::string> program_sources(const std::string& root, const std::string& main_path,
                                         const std::vector<std::string>& left_out) {
    std::vector<std::string> paths;
    paths.push_back(main_path);
    for (std::size_t k = 0; k < paths.size(); ++k) {  // grows while it is walked
        std::string source;
        if (!read_file(root + "/" + paths[k], source)) continue;
        for (const std::string& name : quoted_includes(course_code(source))) {
            if (!file_exists(root + "/" + name)) continue;  // a generated or system header
            if (in_folders(name, left_out) || is_drawing_file(name)) continue;
            add_once(paths, name);
            std::size_t dot = name.rfind('.');
            if (dot == std::string::npos || name.compare(dot, std::string::npos, ".h") != 0) continue;
            std::string beside = name.substr(0, dot) + ".cpp";
            if (file_exists(root + "/" + beside)) add_once(paths, beside);
        }
    }
    return paths;
}

std::string inline_svg(const std::string& svg, const std::string& prefix) {
    std::size_t start = svg.find("<svg");
    std::size_t end = svg.rfind("</svg>");
    if (start == std::string::npos || end == std::string::npos || end < start) return "";
    std::string element = svg.substr(start, end + 6 - start);

    // Every id="x" becomes id="<prefix>x", and each reference to it follows.
    std::vector<std::string> ids;
    std::size_t at = 0;
    while ((at = element.find(" id=\"", at)) != std::string::npos) {
        at += 5;
        std::size_t close = element.find('"', at);
        if (close == std::string::npos) break;
        ids.push_back(element.substr(at, close - at));
        element.insert(at, prefix);
        at = close + prefix.size();
    }
    for (const std::string& id : ids) {
        replace_all(element, "url(#" + id + ")", "url(#" + prefix + id + ")");
        replace_all(element, "href=\"#" + id + "\"", "href=\"#" + prefix + id + "\"");
    }
    return element;
}

std::string page_html(const PageContent& page) {
    const ProgramInfo& program = page.program;
    std::string html;
    append_head(html, program.name + " \xE2\x80\x94 " + program.summary_ko);
    html += "<body>\n<header>\n<p class=\"subsystem\">";
    append_escaped(html, program.folder);
    html += "</p>\n<h1>";
    append_escaped(html, program.name);
    html += "</h1>\n<p class=\"summary\">";
    append_escaped(html, program.summary_ko);
    html += "</p>\n<p class=\"summary-en\" lang=\"en\">";
    append_escaped(html, program.summary);
    html += "</p>\n</header>\n";
    html += live_section(program.name, program.keyboard, page.live);
    if (page.typed_nothing) {
        html +=
            "<p class=\"notice\">This page was made with no input: the program met the end of its input at "
            "its first read. Give it keys to read, for example <code>./run --page ";
        append_escaped(html, program.name);
        html += " &lt; session.txt</code>.</p>\n";
    }
    std::size_t count = page.steps.size();
    html +=
        "<nav class=\"controls\" id=\"controls\" hidden>\n"
        "<button type=\"button\" class=\"move\" id=\"previous\">\xE2\x86\x90 Previous</button>\n"
        "<span class=\"counter\" id=\"counter\" aria-live=\"polite\">1 / " +
        std::to_string(count) +
        "</span>\n"
        "<button type=\"button\" class=\"move\" id=\"next\">Next \xE2\x86\x92</button>\n"
        "<button type=\"button\" id=\"show-all\" aria-pressed=\"false\">Show all</button>\n"
        "<span class=\"keys-hint\">or the \xE2\x86\x90 and \xE2\x86\x92 keys</span>\n"
        "</nav>\n<main>\n";
    for (std::size_t k = 0; k < count; ++k) {
        const std::string& picture = k < page.pictures.size() ? page.pictures[k] : std::string();
        append_step(html, page.steps[k], picture, k + 1, count, program.keyboard);
    }
    html += "</main>\n";
    append_sources(html, page.sources);
    html += "<script>";
    html += kScript;
    html += "</script>\n";
    html += live_scripts(page.live);
    html += "</body>\n</html>\n";
    return html;
}

std::string index_html(const std::vector<ProgramInfo>& programs) {
    std::string html;
    append_head(html, "jaryo \xE2\x80\x94 the programs of the course");
    html +=
        "<body class=\"index\">\n<header>\n<h1>jaryo</h1>\n<p class=\"summary\">The programs of the course, "
        "each as a lesson page: its trace step by step beside pictures of its structures.</p>\n"
        "</header>\n<main>\n";
    std::string folder;
    for (const ProgramInfo& program : programs) {
        if (program.folder != folder) {
            if (!folder.empty()) html += "</ul>\n</section>\n";
            folder = program.folder;
            html += "<section class=\"subsystem-list\">\n<h2>";
            append_escaped(html, folder);
            html += "</h2>\n<ul>\n";
        }
        html += "<li><a href=\"";
        append_escaped(html, program.name);
        html += ".html\">";
        append_escaped(html, program.name);
        html += "</a> ";
        append_escaped(html, program.summary_ko);
        if (program.keyboard) html += " <span class=\"session\">(with a sample session of typed keys)</span>";
        html += "</li>\n";
    }
    if (!folder.empty()) html += "</ul>\n</section>\n";
    html += "</main>\n</body>\n</html>\n";
    return html;
}

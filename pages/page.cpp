// The lesson page of one program and the index of a site (see page.h).
#include "pages/page.h"

#include <algorithm>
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

// Where the step of a picture taken when `offset` bytes had been printed ends: at the end of
// that line (after its line break), where an operation prints its result after the structure,
// such as "peek => 3" after " STACK [ 1 2 3 ] "; at the offset itself when the picture came at
// a line's start, or when the program reads (its prompt then belongs to the next step) or
// takes its next picture (at `next_mark`) before the line ends. When the program reads next,
// the whole lines after that up to a blank line are the operation's last words too (a menu
// program's "[사전 끝]" before its menu comes back).
std::size_t step_end(const std::string& trace, std::size_t offset, std::size_t next_mark,
                     const std::vector<ReadMark>& reads) {
    std::size_t end = offset;
    if (offset > 0 && offset < trace.size() && trace[offset - 1] != '\n') {
        std::size_t line_break = trace.find('\n', offset);
        bool last_line = line_break == std::string::npos;  // a mark or read at its end is in it
        if (last_line) line_break = trace.size();
        if (next_mark <= line_break) return offset;
        for (const ReadMark& read : reads)
            if (read.trace_offset >= offset && read.trace_offset <= line_break) return offset;
        if (last_line) return trace.size();
        end = line_break + 1;
    }
    std::size_t next_read = std::string::npos;
    for (const ReadMark& read : reads)
        if (read.trace_offset >= end && read.trace_offset < next_read) next_read = read.trace_offset;
    if (next_read == std::string::npos || next_mark < next_read) return end;
    for (std::size_t line = end; line < next_read; line = trace.find('\n', line) + 1) {
        if (trace[line] == '\n') return line;
        if (trace.find('\n', line) >= next_read) break;  // the prompt's own line
    }
    return end;
}

// The line of `input` that starts at `offset`, with its line break.
std::string input_line(const std::string& input, std::size_t offset) {
    std::size_t line_break = input.find('\n', offset);
    return input.substr(offset,
                        line_break == std::string::npos ? std::string::npos : line_break + 1 - offset);
}

// Decodes trace[from, to) into the text of `step`, with each read from reads[next_read] on that
// falls in it (at `to` too when `to` is the end of the trace) as an answer at its place; returns
// where the decoding ended.
std::size_t take_text(const std::string& trace, const std::string& input, const std::vector<ReadMark>& reads,
                      std::size_t from, std::size_t to, std::size_t& next_read, Step& step) {
    std::size_t at = from;
    while (next_read < reads.size() && (reads[next_read].trace_offset < to ||
                                        (to == trace.size() && reads[next_read].trace_offset == to))) {
        const ReadMark& read = reads[next_read++];
        if (read.trace_offset > at) at = decode_span(trace, at, read.trace_offset, step.text);
        std::string line;
        decode_span(input, read.input_offset, read.input_offset + input_line(input, read.input_offset).size(),
                    line);
        step.answers.push_back({step.text.size(), line});
        step.typed += line;
    }
    return to > at ? decode_span(trace, at, to, step.text) : at;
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
.subsystem code, h2 code { color: #666; font-family: var(--mono); font-size: 0.85em; font-weight: normal; }
h1 { margin: 0; font-family: var(--mono); font-size: 1.9rem; line-height: 1.2; overflow-wrap: anywhere; }
.summary { font-size: 1.1rem; }
.summary-en { color: #555; font-size: 0.8rem; }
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
/* One arrangement for the whole page: the picture above the text, where nothing above it
   changes from step to step, or beside a text column as wide as the page's widest line. */
.step-body { display: flex; flex-direction: column; gap: 1rem; }
.text { min-width: 0; max-width: 100%; }
.stepping .step-body pre.trace { display: block; height: min(calc(var(--text-lines) * 1.4em), 40vh); overflow: auto; }
@media (min-width: 900px) {
  .beside .step-body { display: grid; align-items: start; gap: 1.5rem;
    grid-template-columns: minmax(0, calc(var(--text-columns) * 1ch * 1.1 + 1.6rem)) minmax(0, 1fr); }
  .beside .step-body .text { grid-column: 1; grid-row: 1; }
  .beside .step-body .picture { grid-column: 2; grid-row: 1; }
  .stepping.beside .step-body pre.trace { height: auto; max-height: none; }
}
.stepping.all .step-body pre.trace { height: auto; }
pre.trace { margin: 0; padding: 0.5rem 0.8rem; font-family: var(--mono); font-size: 1.1rem; line-height: 1.4;
  white-space: pre; overflow-x: auto; tab-size: 8; background: #f7f7f4; border-left: 5px solid var(--accent); }
pre.trace:empty::before { content: "(이 단계에서 새로 출력한 내용은 없습니다)"; color: #666; font-family: var(--sans);
  font-size: 0.9rem; }
kbd.answer { display: inline; margin: 0; padding: 0; font: inherit; font-weight: bold; color: #a0360f;
  background: #fde9dc; border: 0; border-radius: 0.2rem; }
.picture { margin: 0; min-width: 0; }
/* Labels never shrink below 12 CSS px: a picture wider than its room scrolls sideways. */
.picture .frame { overflow-x: auto; }
.picture svg { display: block; width: clamp(var(--picture-least), 100%, var(--picture-most)); height: auto; }
.picture figcaption { height: 2.9em; margin-bottom: 0.3rem; overflow-y: auto; color: #222; font-size: 1rem;
  font-weight: bold; line-height: 1.45; }
details.source { margin: 1rem 1.5rem 2rem; }
details.source > summary { cursor: pointer; font-size: 1.1rem; font-weight: bold; }
.source-note { margin: 0.3rem 0 0; color: #444; font-size: 0.9rem; }
.file h3 { margin: 1rem 0 0.3rem; font-family: var(--mono); font-size: 1rem; }
.file pre { margin: 0; padding: 0.5rem 0.8rem; font-family: var(--mono); font-size: 0.85rem; line-height: 1.35;
  overflow-x: auto; tab-size: 4; background: #f7f7f4; border: 1px solid #ddd; }
.index main { padding-bottom: 2rem; }
.subsystem-list h2 { margin: 1.2rem 0 0.4rem; font-size: 1.3rem; }
.subsystem-list ul { display: grid; grid-template-columns: repeat(auto-fill, minmax(22rem, 1fr)); gap: 0.6rem;
  margin: 0; padding: 0; list-style: none; }
.subsystem-list a { display: flex; gap: 0.7rem; align-items: flex-start; height: 100%; box-sizing: border-box;
  padding: 0.5rem; color: inherit; text-decoration: none; border: 1px solid #c5ceda; border-radius: 0.4rem; }
.subsystem-list a:hover { background: #eef2f7; }
.thumbnail { flex: 0 0 8rem; height: 5.5rem; display: flex; align-items: center; justify-content: center;
  overflow: hidden; background: #fff; border: 1px solid #e3e3e3; }
.thumbnail:empty::after { content: "그림 없음"; color: #888; font-size: 0.8rem; }
.thumbnail svg { max-width: 100%; max-height: 100%; width: auto; height: auto; }
.entry { display: flex; flex-direction: column; min-width: 0; }
.entry .name { font-family: var(--mono); font-weight: bold; color: var(--accent); overflow-wrap: anywhere; }
.session { color: #555; font-size: 0.85rem; }
@media (max-width: 640px) {
  html { font-size: 16px; }
  header, .controls, main { padding-left: 0.75rem; padding-right: 0.75rem; }
  details.source { margin-left: 0.75rem; margin-right: 0.75rem; }
  pre.trace { font-size: 0.85rem; padding: 0.4rem 0.5rem; }
  .keys-hint { display: none; }
  .subsystem-list ul { grid-template-columns: 1fr; }
  .thumbnail { flex-basis: 6rem; height: 4.5rem; }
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
    // A text taller than its box shows its last lines, as a terminal shows what came last.
    var text = steps[current].querySelector("pre.trace");
    if (text) text.scrollTop = text.scrollHeight;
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
    showAll.textContent = all ? "한 단계씩 보기" : "모두 보기";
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

  // The steps give up their ids, so that a page opened at #step-3 shows its header and controls
  // as at step 1, at step 3, instead of the browser scrolling them away.
  for (var k = 0; k < steps.length; k++) steps[k].removeAttribute("id");
  controls.hidden = false;
  body.classList.add("stepping");
  // A picture wider than its room (on a phone) scrolls sideways. A row or a list is read from
  // its left end, where it starts; a tree (a picture at least half as tall as it is wide) from
  // its middle, where its root is.
  var frames = document.querySelectorAll(".frame");
  for (var f = 0; f < frames.length; f++) {
    var frame = frames[f], svg = frame.querySelector("svg");
    frame.closest(".step").classList.add("current");
    if (svg && svg.clientHeight * 2 >= svg.clientWidth)
      frame.scrollLeft = (frame.scrollWidth - frame.clientWidth) / 2;
    frame.closest(".step").classList.remove("current");
  }
  show(Math.max(0, stepInHash()));
  window.scrollTo(0, 0);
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

// A step's text as the terminal showed it: each answer typed in right after its prompt, as
// <kbd class="answer"> with its line break, so that the text without those elements is the
// program's output.
void append_terminal_text(std::string& html, const Step& step) {
    std::size_t at = 0;
    for (const Answer& answer : step.answers) {
        append_escaped(html, step.text.substr(at, answer.at - at));
        html += "<kbd class=\"answer\">";
        append_escaped(html, answer.text);
        html += "</kbd>";
        at = answer.at;
    }
    append_escaped(html, step.text.substr(at));
}

// The length in points of the attribute `name` ("width", "height") of the <svg> start tag
// `svg` (Graphviz gives points), or 0.
double svg_length_pt(const std::string& svg, const char* name) {
    std::string key = std::string(" ") + name + "=\"";
    std::size_t tag_end = svg.find('>');
    std::size_t at = svg.find(key);
    if (at == std::string::npos || at > tag_end) return 0;
    char* unit = nullptr;
    double length = std::strtod(svg.c_str() + at + key.size(), &unit);
    if (unit != nullptr && std::strncmp(unit, "px", 2) == 0) length = length * 3 / 4;
    return length > 0 ? length : 0;
}

// The smallest font-size="..." of a picture, in its own units (points), or 0 when it has none.
double smallest_font(const std::string& svg) {
    double smallest = 0;
    for (std::size_t at = svg.find("font-size=\""); at != std::string::npos;
         at = svg.find("font-size=\"", at + 1)) {
        double size = std::strtod(svg.c_str() + at + 11, nullptr);
        if (size > 0 && (smallest == 0 || size < smallest)) smallest = size;
    }
    return smallest;
}

// Replaces the value of the attribute `name` in the <svg> start tag of `svg`, or adds it.
void set_svg_attribute(std::string& svg, const std::string& name, const std::string& value) {
    std::size_t tag_end = svg.find('>');
    std::size_t at = svg.find(" " + name + "=\"");
    if (at == std::string::npos || at > tag_end) {
        svg.insert(4, " " + name + "=\"" + value + "\"");
        return;
    }
    std::size_t start = at + name.size() + 3;
    std::size_t close = svg.find('"', start);
    svg.replace(start, close - start, value);
}

std::string number_text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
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

// The text as the terminal showed it, answers and all, for measuring.
std::string terminal_text(const Step& step) {
    std::string text = step.text;
    for (std::size_t k = step.answers.size(); k-- > 0;) text.insert(step.answers[k].at, step.answers[k].text);
    return text;
}

// One arrangement for every step of a page, so that nothing moves from step to step: each
// picture drawn in a frame the size of the program's largest picture, at one scale, and the
// text column as wide as the widest line of any step.
struct Layout {
    double frame_width = 0, frame_height = 0;  // points
    double least_scale = 1;                    // so that the smallest label is 12 CSS px
    std::size_t text_columns = 0;
    std::size_t text_lines = 0;  // the most lines of any step
    bool beside = false;         // the picture beside the text (on a wide screen), not above it
};

Layout page_layout(const PageContent& page) {
    Layout layout;
    double smallest = 0;
    for (const std::string& picture : page.pictures) {
        if (picture.empty()) continue;
        layout.frame_width = std::max(layout.frame_width, svg_length_pt(picture, "width"));
        layout.frame_height = std::max(layout.frame_height, svg_length_pt(picture, "height"));
        double font = smallest_font(picture);
        if (font > 0 && (smallest == 0 || font < smallest)) smallest = font;
    }
    // A label of `smallest` points is smallest * 4/3 CSS px at scale 1.
    if (smallest > 0) layout.least_scale = std::max(1.0, 12.0 / (smallest * 4 / 3));
    for (const Step& step : page.steps) {
        std::string text = terminal_text(step);
        layout.text_columns = std::max(layout.text_columns, widest_line(text));
        std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        if (!text.empty() && text.back() != '\n') ++lines;
        layout.text_lines = std::max(layout.text_lines, lines);
    }
    double least_width_px = layout.frame_width * 4 / 3 * layout.least_scale;
    layout.beside = layout.text_columns <= 64 && least_width_px <= 560;
    return layout;
}

// A picture in its frame: every picture of a page gets the frame's size and view box, so that
// all are drawn at one scale from the same top left corner.
std::string framed_picture(std::string svg, const Layout& layout) {
    std::string width = number_text(layout.frame_width), height = number_text(layout.frame_height);
    set_svg_attribute(svg, "width", width + "pt");
    set_svg_attribute(svg, "height", height + "pt");
    set_svg_attribute(svg, "viewBox", "0 0 " + width + " " + height);
    set_svg_attribute(svg, "preserveAspectRatio", "xMinYMin meet");
    return svg;
}

void append_step(std::string& html, const Step& step, const std::string& picture, std::size_t number,
                 std::size_t count, const Layout& layout) {
    std::string n = std::to_string(number);
    html += "<section class=\"step\" id=\"step-" + n + "\" data-step=\"" + n + "\">\n<h2>" +
            std::to_string(count) + "단계 중 " + n + "단계</h2>\n<div class=\"step-body\">\n";
    html += "<div class=\"text\">\n";
    // The parser drops one line break right after <pre>: this one, so that a step's own first
    // line break stays part of its text.
    html += "<pre class=\"trace\">\n";
    append_terminal_text(html, step);
    html += "</pre>\n</div>\n";
    if (!picture.empty()) {
        // The caption above the picture, in a room of two lines on every step, so that the
        // picture stays where it is.
        html += "<figure class=\"picture\">\n<figcaption>";
        append_escaped(html, step.caption);
        html += "</figcaption>\n<div class=\"frame\">";
        html += framed_picture(picture, layout);
        html += "</div>\n</figure>\n";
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
    html += "<details class=\"source\">\n<summary>소스 코드: <code>";
    append_escaped(html, sources[0].path);
    html += "</code>";
    if (sources.size() > 1) html += " 외 파일 " + std::to_string(sources.size() - 1) + "개";
    html += "</summary>\n";
    if (left_out)
        html +=
            "<p class=\"source-note\">그림을 그리는 데에만 쓰는 줄(그림 훅과 그 <code>#include</code>)은 "
            "빼고 "
            "보여 줍니다.</p>\n";
    for (std::size_t k = 0; k < sources.size(); ++k) {
        html += "<section class=\"file\">\n<h3>";
        append_escaped(html, sources[k].path);
        html += "</h3>\n<pre>\n";
        append_escaped(html, texts[k]);
        html += "</pre>\n</section>\n";
    }
    html += "</details>\n";
}

// The Korean name of a subsystem folder, or the folder's own name for one it does not know.
std::string subsystem_name(const std::string& folder) {
    static const char* const names[][2] = {
        {"foundations", "기초: 자료형, 배열, 포인터, 구조체, 재귀"},
        {"arrays", "배열과 다항식"},
        {"lists", "연결 리스트"},
        {"stacks", "스택"},
        {"queues", "큐와 덱"},
        {"trees", "트리"},
        {"graphs", "그래프"},
        {"sorting", "정렬"},
        {"searching", "탐색"},
    };
    for (const auto& name : names)
        if (folder == name[0]) return name[1];
    return folder;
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
                            fields[5] == "-" ? std::string() : fields[5],
                            fields[6] == "-" ? std::string() : fields[6]});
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
        if (fields.size() > 5 && parse_offset(fields[5], mark.source_line)) mark.source_file = fields[4];
        marks.push_back(mark);
    }
    return true;
}

std::string cp949_to_utf8(const std::string& bytes) {
    std::string text;
    decode_span(bytes, 0, bytes.size(), text);
    return text;
}

bool parse_reads(const std::string& text, std::vector<ReadMark>& reads, std::string& error) {
    reads.clear();
    std::vector<std::string> lines = split_lines(text);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::vector<std::string> fields = split_fields(lines[k]);
        ReadMark read = {};
        if (fields.size() != 2 || !parse_offset(fields[0], read.trace_offset) ||
            !parse_offset(fields[1], read.input_offset)) {
            error = "line " + std::to_string(k + 1) + " is not: output offset, input offset";
            return false;
        }
        reads.push_back(read);
    }
    return true;
}

bool split_steps(const std::string& trace, const std::string& input, const std::vector<PictureMark>& marks,
                 const std::vector<ReadMark>& reads, std::vector<Step>& steps, std::string& error) {
    steps.clear();
    std::size_t trace_mark = 0, input_mark = 0;  // the previous picture's offsets
    for (const PictureMark& mark : marks) {
        if (mark.trace_offset < trace_mark || mark.trace_offset > trace.size() ||
            mark.input_offset < input_mark || mark.input_offset > input.size()) {
            error = "picture " + mark.number + " has offsets " + std::to_string(mark.trace_offset) + " and " +
                    std::to_string(mark.input_offset) + ", not between the previous picture's and the end";
            return false;
        }
        trace_mark = mark.trace_offset;
        input_mark = mark.input_offset;
    }
    for (const ReadMark& read : reads) {
        if (read.trace_offset > trace.size() || read.input_offset > input.size()) {
            error = "a read at " + std::to_string(read.trace_offset) + " and " +
                    std::to_string(read.input_offset) + " lies past the end of the trace or the input";
            return false;
        }
    }

    std::size_t trace_at = 0, input_at = 0;  // where the next step starts, in bytes
    std::size_t next_read = 0;               // the first read not yet given to a step
    for (std::size_t k = 0; k < marks.size(); ++k) {
        std::size_t next_mark = k + 1 < marks.size() ? marks[k + 1].trace_offset : std::string::npos;
        std::size_t cut = step_end(trace, marks[k].trace_offset, next_mark, reads);
        Step step = {"", "", {}, marks[k].number, marks[k].caption};
        trace_at = take_text(trace, input, reads, trace_at, cut, next_read, step);
        std::size_t typed_end = end_of_line(input, marks[k].input_offset);
        if (reads.empty() && typed_end > input_at)
            input_at = decode_span(input, input_at, typed_end, step.typed);
        steps.push_back(step);
    }
    // The text after the last picture, with the input left from there on: where the program
    // stopped reading is not recorded, so the rest of the input counts as typed at this step.
    if (trace_at < trace.size() || steps.empty()) {
        Step rest = {};
        take_text(trace, input, reads, trace_at, trace.size(), next_read, rest);
        if (reads.empty()) decode_span(input, input_at, input.size(), rest.typed);
        if (!steps.empty() && is_blank(rest.text)) {
            Step& last = steps.back();
            for (Answer& answer : rest.answers) answer.at += last.text.size();
            last.answers.insert(last.answers.end(), rest.answers.begin(), rest.answers.end());
            last.text += rest.text;
            last.typed += rest.typed;
        } else {
            steps.push_back(rest);
        }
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
    Layout layout = page_layout(page);
    std::string html;
    append_head(html, program.name + " \xE2\x80\x94 " + program.summary_ko);
    html +=
        "<body class=\"page " + std::string(layout.beside ? "beside" : "stacked") +
        "\" style=\"--text-columns: " + std::to_string(layout.text_columns + 2) +
        "; --text-lines: " + std::to_string(std::max<std::size_t>(layout.text_lines, 1)) +
        "; --picture-least: " + number_text(layout.frame_width * 4 / 3 * layout.least_scale) +
        "px; --picture-most: " + number_text(layout.frame_width * 4 / 3 * std::max(layout.least_scale, 2.0)) +
        "px\">\n";
    html += "<header>\n<p class=\"subsystem\">";
    append_escaped(html, subsystem_name(program.folder));
    html += " <code>";
    append_escaped(html, program.folder);
    html += "/</code></p>\n<h1>";
    append_escaped(html, program.name);
    html += "</h1>\n<p class=\"summary\">";
    append_escaped(html, program.summary_ko);
    html += "</p>\n<p class=\"summary-en\" lang=\"en\">";
    append_escaped(html, program.summary);
    html += "</p>\n</header>\n";
    html += live_section(program.name, program.keyboard, page.live);
    if (page.typed_nothing) {
        html +=
            "<p class=\"notice\">이 페이지는 입력 없이 만들었습니다. 프로그램이 처음 읽으려 할 때 입력이 "
            "끝났습니다. 읽을 키를 주려면 이렇게 만드세요: <code>./run --page ";
        append_escaped(html, program.name);
        html += " &lt; session.txt</code></p>\n";
    }
    std::size_t count = page.steps.size();
    html +=
        "<nav class=\"controls\" id=\"controls\" hidden>\n"
        "<button type=\"button\" class=\"move\" id=\"previous\">\xE2\x86\x90 이전</button>\n"
        "<span class=\"counter\" id=\"counter\" aria-live=\"polite\">1 / " +
        std::to_string(count) +
        "</span>\n"
        "<button type=\"button\" class=\"move\" id=\"next\">다음 \xE2\x86\x92</button>\n"
        "<button type=\"button\" id=\"show-all\" aria-pressed=\"false\">모두 보기</button>\n"
        "<span class=\"keys-hint\">키보드의 \xE2\x86\x90 \xE2\x86\x92 키로도 넘길 수 있습니다</span>\n"
        "</nav>\n<main>\n";
    for (std::size_t k = 0; k < count; ++k) {
        const std::string& picture = k < page.pictures.size() ? page.pictures[k] : std::string();
        append_step(html, page.steps[k], picture, k + 1, count, layout);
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

std::string first_picture(const std::string& page) {
    std::size_t start = page.find("<svg");
    std::size_t end = page.find("</svg>", start);
    if (start == std::string::npos || end == std::string::npos) return "";
    return page.substr(start, end + 6 - start);
}

std::string index_html(const std::vector<ProgramInfo>& programs, const std::vector<std::string>& thumbnails) {
    std::string html;
    append_head(html, "jaryo \xE2\x80\x94 자료구조 수업의 프로그램");
    html +=
        "<body class=\"index\">\n<header>\n<h1>jaryo</h1>\n<p class=\"summary\">자료구조 수업의 프로그램 " +
        std::to_string(programs.size()) +
        "개를 수업 페이지로 보여 줍니다. 페이지마다 프로그램이 출력한 내용을 한 단계씩, 그때의 자료구조 "
        "그림과 "
        "함께 볼 수 있습니다.</p>\n</header>\n<main>\n";
    std::string folder;
    for (std::size_t k = 0; k < programs.size(); ++k) {
        const ProgramInfo& program = programs[k];
        if (program.folder != folder) {
            if (!folder.empty()) html += "</ul>\n</section>\n";
            folder = program.folder;
            html += "<section class=\"subsystem-list\">\n<h2>";
            append_escaped(html, subsystem_name(folder));
            html += " <code>";
            append_escaped(html, folder);
            html += "/</code></h2>\n<ul>\n";
        }
        html += "<li><a href=\"";
        append_escaped(html, program.name);
        html += ".html\">";
        std::string thumbnail = k < thumbnails.size() ? inline_svg(thumbnails[k], program.name + "-") : "";
        html += "<span class=\"thumbnail\" aria-hidden=\"true\">" + thumbnail + "</span>";
        html += "<span class=\"entry\"><span class=\"name\">";
        append_escaped(html, program.name);
        html += "</span> <span class=\"summary-ko\">";
        append_escaped(html, program.summary_ko);
        html += "</span>";
        if (program.keyboard) html += " <span class=\"session\">(키보드 입력 예시 포함)</span>";
        html += "<span class=\"summary-en\" lang=\"en\">";
        append_escaped(html, program.summary);
        html += "</span></span></a></li>\n";
    }
    if (!folder.empty()) html += "</ul>\n</section>\n";
    html += "</main>\n</body>\n</html>\n";
    return html;
}

// The decisions of the draw and page modes (see pipeline.h).
#include "pages/pipeline.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "encoding/cp949.h"
#include "pages/page.h"

namespace {

// The messages, one table per language, in the order of enum Message.
const char* const kEnglish[] = {
    "({1} starts now: type what it reads, and Ctrl-D when done; the pictures are made from that session.)",
    "./run: cannot read the keys for {1}: {2}.",
    "./run: the keys for {1} are not UTF-8 text that CP949 can hold (line {2}).",
    "./run: cannot make a work folder: {1}.",
    "./run: cannot write the work folder: {1}.",
    "./run: cannot start {1}: {2}.",
    "./run: the drawing run of {1} failed (its message is above).",
    "./run: could not render picture {1} of {2}.",
    "./run: cannot make the folder {1}: {2}.",
    "./run: cannot write {1}: {2}.",
    "Waiting for another ./run that is writing into {1} ...",
    "wrote {1}",
    "./run: no pictures written for {1}.",
    "./run: no page written for {1}.",
    "Wrote {1}.",
    "Wrote {1} and a page for each of the {2} programs beside it.",
    "./run: no index written.",
    "./run: cannot write its output: {1}",
    "./run: stopped by {1}; nothing more was written.",
    "./run: the session of {1} could not be recorded.",
    "./run: cannot read {1}: {2}.",
    "./run: the program list has no program called {1}.",
    "./run: {1} is not a regular file; it is left as it is.",
    "./run: the drawing run of {1} did not write its picture {2} whole.",
    "./run: the page has no live mode: it needs {1}.",
    ("clang for WebAssembly (apt-get install clang lld wasi-libc libc++-14-dev-wasm32 "
     "libc++abi-14-dev-wasm32 "
     "libclang-rt-14-dev-wasm32)"),
    "Graphviz for the browser (npm ci --prefix pages/live)",
    "{1} and {2}",
};

// The numbers in the braces pick the argument, so a translation may use them in another order. For
// the picture that could not be rendered, English has picture {1} of {2}, while Korean names
// program {2} first and then picture {1}. Callers pass the same list for both languages.
const char* const kKorean[] = {
    ("({1} 프로그램을 시작합니다. 화면을 보며 입력하고, 끝나면 Ctrl-D를 누르세요. "
     "그 입력으로 그림을 그립니다.)"),
    "./run: {1} 프로그램에 줄 입력을 읽지 못했습니다: {2}.",
    "./run: {1} 프로그램에 줄 입력이 CP949로 바꿀 수 있는 UTF-8 글이 아닙니다({2}번째 줄).",
    "./run: 작업 폴더를 만들지 못했습니다: {1}.",
    "./run: 작업 폴더에 쓰지 못했습니다: {1}.",
    "./run: {1}을(를) 시작하지 못했습니다: {2}.",
    "./run: {1} 프로그램의 그림 실행이 실패했습니다(위의 메시지를 보세요).",
    "./run: {2} 프로그램의 {1}번 그림을 그리지 못했습니다.",
    "./run: 폴더 {1}을(를) 만들지 못했습니다: {2}.",
    "./run: {1}에 쓰지 못했습니다: {2}.",
    "다른 ./run이 {1}에 쓰고 있어 기다립니다 ...",
    "그림을 썼습니다: {1}",
    "./run: {1} 프로그램의 그림은 쓰지 않았습니다.",
    "./run: {1} 프로그램의 페이지는 쓰지 않았습니다.",
    "페이지를 썼습니다: {1}",
    "목차와 프로그램 {2}개의 페이지를 썼습니다: {1}",
    "./run: 목차 페이지는 쓰지 않았습니다.",
    "./run: 출력을 쓰지 못했습니다: {1}",
    "./run: 멈췄습니다({1}). 그 뒤로는 아무것도 쓰지 않았습니다.",
    "./run: {1} 프로그램의 입력을 기록하지 못했습니다.",
    "./run: {1} 파일을 읽지 못했습니다: {2}.",
    "./run: 프로그램 목록에 {1} 프로그램이 없습니다.",
    "./run: {1}은(는) 일반 파일이 아니어서 그대로 두었습니다.",
    "./run: {1} 프로그램의 그림 실행이 {2}번 그림을 온전히 쓰지 못했습니다.",
    "./run: 이 페이지에는 라이브 모드가 없습니다. 필요한 것: {1}.",
    ("WebAssembly용 clang(apt-get install clang lld wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 "
     "libclang-rt-14-dev-wasm32)"),
    "브라우저용 Graphviz(npm ci --prefix pages/live)",
    "{1}, {2}",
};

// A missing or extra entry stops the build, and so does a lost comma, which would join two
// neighbouring strings into one. Two swapped entries still compile, so a new message must go in at
// the same place in the enum and in both tables.
static_assert(sizeof kEnglish / sizeof kEnglish[0] == static_cast<std::size_t>(Message::count));
static_assert(sizeof kKorean / sizeof kKorean[0] == static_cast<std::size_t>(Message::count));

// The number of the line of `text` that holds the byte at `offset`, from 1.
std::size_t line_of(const std::string& text, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t k = 0; k < offset && k < text.size(); ++k)
        if (text[k] == '\n') ++line;
    return line;
}

}  // namespace

std::string message_text(Language language, Message message, const std::vector<std::string>& arguments,
                         bool in_cp949) {
    const char* const* table = language == Language::korean ? kKorean : kEnglish;
    std::string text = table[static_cast<std::size_t>(message)];
    // Arguments may not be UTF-8, and one byte that cannot be converted would make text_in_cp949
    // hand back the whole message unconverted. The placeholders survive this step, because ASCII
    // is unchanged in CP949 and no second byte of a CP949 character is a brace.
    if (in_cp949) text = text_in_cp949(text);  // before the arguments, which are the user's bytes
    return fill_message(text.c_str(), arguments);
}

// On failure bad_line holds the line, from 1, of the first text that could not be converted, and
// cp949 is not a usable result. On success bad_line is left untouched.
bool keys_to_cp949(const std::string& typed, bool terminal_is_cp949, std::string& cp949,
                   std::size_t& bad_line) {
    // Bytes from a CP949 terminal are already in the wanted encoding and are passed on without any
    // check.
    if (terminal_is_cp949) {
        cp949 = typed;
        return true;
    }
    cp949.clear();
    const std::size_t taken = jaryo::cp949::from_utf8(typed, jaryo::cp949::Missing::refused, cp949);
    if (taken == typed.size()) return true;
    bad_line = line_of(typed, taken);
    return false;
}

// All or nothing: if a single character has no CP949 form, the whole text comes back as UTF-8,
// never a mixture of the two.
std::string text_in_cp949(const std::string& utf8) {
    std::string cp949;
    std::size_t bad_line = 0;
    return keys_to_cp949(utf8, false, cp949, bad_line) ? cp949 : utf8;
}

std::string answers_for_waits() {
    // As input, these satisfy 64 reads of a line with an empty answer, and no more than that.
    return std::string(64, '\n');
}

bool is_numbered_picture(const std::string& file, const std::string& name) {
    const std::string prefix = name + "-", suffix = ".svg";
    // At least one digit must fit between prefix and suffix: for the name "tree", "tree-.svg" has
    // 9 bytes, just 5 + 4, and is refused. This also keeps the subtractions below from wrapping
    // round on a short name.
    if (file.size() <= prefix.size() + suffix.size()) return false;
    if (file.compare(0, prefix.size(), prefix) != 0) return false;
    if (file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    // Digits alone may stand here, so "tree-12.svg" matches but "tree-old-1.svg" does not, even
    // though it has the right start and end.
    for (std::size_t k = prefix.size(); k < file.size() - suffix.size(); ++k)
        if (file[k] < '0' || file[k] > '9') return false;
    return true;
}

// Looks only for an opening tag with a closing one after it, which is enough to tell a file that
// was cut off; the markup between them is not checked. Empty text is not whole.
bool svg_is_whole(const std::string& svg) {
    std::size_t start = svg.find("<svg");
    std::size_t end = svg.rfind("</svg>");
    return start != std::string::npos && end != std::string::npos && end > start;
}

namespace {

// The number in the attribute `name`="..." of `tag`, its text from after the quote in `at`; false
// when the tag has no such attribute.
bool attribute_number(const std::string& tag, const std::string& name, double& number, std::size_t& at,
                      std::size_t& end) {
    // The leading space keeps a search for "width" from matching inside a longer name such as
    // "stroke-width".
    at = tag.find(" " + name + "=\"");
    if (at == std::string::npos) return false;
    // The 3 covers the space, the equals sign and the opening quote. From here `at` and `end`
    // bound the bare value, which the caller cuts out or replaces.
    at += name.size() + 3;
    end = tag.find('"', at);
    if (end == std::string::npos) return false;
    // strtod stops at the first character that is not part of a number, so "206pt" gives 206.
    number = std::strtod(tag.c_str() + at, nullptr);
    return true;
}

// How wide `text` (UTF-8) is drawn at `size` points, about: a Hangul syllable or other wide
// character one em, the rest 0.6 em.
double text_width(const std::string& text, double size) {
    double width = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(text[k]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte
        // Lead bytes from 0xE0 start characters of three or four bytes, which count as wide; ASCII
        // and two-byte characters count as narrow. At size 16, one Hangul syllable and one Latin
        // letter come to 16 + 9.6 = 25.6.
        width += c >= 0xE0 ? size : 0.6 * size;
    }
    return width;
}

std::string points_text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

// Adds a caption line above the drawing and widens the picture if the caption needs it. A 100 by
// 50 picture with ten Hangul syllables needs 160 + 16 = 176, so it becomes 176 by 78 and the
// drawing moves 38 right and 28 down. If a tag, an attribute or a box number is missing, the input
// comes back unchanged.
std::string self_contained_svg(const std::string& svg, const std::string& caption) {
    const std::size_t start = svg.find("<svg");
    const std::size_t tag_end = start == std::string::npos ? start : svg.find('>', start);
    const std::size_t end = svg.rfind("</svg>");
    if (tag_end == std::string::npos || end == std::string::npos || end < tag_end) return svg;
    std::string tag = svg.substr(start, tag_end - start);
    double width = 0, height = 0, box_width = 0, box_height = 0;
    std::size_t width_at, width_end, height_at, height_end, box_at, box_end;
    // For viewBox only the position matters here; the number put in box_width is its first one,
    // and the sscanf below overwrites it.
    if (!attribute_number(tag, "width", width, width_at, width_end) ||
        !attribute_number(tag, "height", height, height_at, height_end) ||
        !attribute_number(tag, "viewBox", box_width, box_at, box_end)) {
        return svg;
    }
    // viewBox="x y width height": Graphviz's is "0.00 0.00 W H", in points as width and height are.
    const std::string box = tag.substr(box_at, box_end - box_at);
    // The two skipped numbers do not count in sscanf's result, so success is 2, not 4.
    if (std::sscanf(box.c_str(), "%*f %*f %lf %lf", &box_width, &box_height) != 2) return svg;

    const double size = 16, band = 28;  // the caption's size and the height of its line, in points
    // The 16 is a margin of 8 on either side, matching the x="8" of the caption text. The raw
    // caption is measured because escapes would add characters that are not drawn.
    const double caption_width = text_width(caption, size) + 16;
    const double new_width = caption_width > width ? caption_width : width;
    // Zero when the caption fits. The same amount goes on the width and on the box, so the drawing
    // keeps its scale.
    const double grow = new_width - width;
    // Attributes last to first, so that the positions found stay right.
    tag.replace(box_at, box_end - box_at,
                "0.00 0.00 " + points_text(box_width + grow) + " " + points_text(box_height + band));
    // The replaced span held the old unit too, so "pt" has to be written again.
    tag.replace(height_at, height_end - height_at, points_text(height + band) + "pt");
    tag.replace(width_at, width_end - width_at, points_text(new_width) + "pt");
    std::string name;
    append_escaped(name, caption);
    tag += " role=\"img\" aria-label=\"" + name + "\"";

    // Graphviz's titles go: the graph's "picture" and those of its nodes and arrows.
    std::string drawing = svg.substr(tag_end + 1, end - tag_end - 1);
    // Each pass removes one title and searches again from the start; a title that is never closed
    // ends the loop, as it would otherwise be found for ever.
    for (std::size_t at; (at = drawing.find("<title>")) != std::string::npos;) {
        std::size_t close = drawing.find("</title>", at);
        if (close == std::string::npos) break;
        // 8 is the length of "</title>"; the newline after it goes as well, so no blank lines are
        // left.
        std::size_t line_end = close + 8;
        if (line_end < drawing.size() && drawing[line_end] == '\n') ++line_end;
        drawing.erase(at, line_end - at);
    }
    std::string out = svg.substr(0, start) + tag + ">\n<title>" + name + "</title>\n";
    // Elements are painted in order, so the white ground must come before the caption and the
    // drawing.
    out += "<rect x=\"0\" y=\"0\" width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    out += "<text x=\"8\" y=\"" + points_text(band - 9) +
           "\" font-family=\"NanumGothic,sans-serif\" font-size=\"" + points_text(size) +
           "\" font-weight=\"bold\" fill=\"#212121\">" + name + "</text>\n";
    // Half of the added width on each side centres the drawing under its caption, and the shift
    // down by the band keeps the two from overlapping.
    out += "<g transform=\"translate(" + points_text(grow / 2) + " " + points_text(band) + ")\">" + drawing +
           "</g>\n";
    out += svg.substr(end);
    return out;
}

std::string steps_table(const std::vector<StepLine>& steps) {
    std::string table = "step\tpicture\tcaption\tsource file\tline\n";
    for (std::size_t k = 0; k < steps.size(); ++k) {
        std::string caption = steps[k].caption;
        // A tab in a caption would shift the columns after it, and a line break would split the
        // row.
        for (char& c : caption)
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        // Steps are numbered from 1. A source line of 0 or less leaves its cell empty, but the tab
        // before it stays, so the row keeps five columns.
        table += std::to_string(k + 1) + "\t" + steps[k].picture + "\t" + caption + "\t" +
                 steps[k].source_file + "\t" +
                 (steps[k].source_line > 0 ? std::to_string(steps[k].source_line) : "") + "\n";
    }
    return table;
}

// Works on the text alone, without looking at the disk: the path need not exist and symbolic links
// are not followed. From "/home/a", "../b" gives "/home/b", and an empty path gives the current
// folder.
std::string absolute_path(const std::string& path, const std::string& current_folder) {
    std::string joined = path;
    if (path.empty() || path[0] != '/') joined = current_folder + '/' + path;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= joined.size()) {
        std::size_t slash = joined.find('/', start);
        if (slash == std::string::npos) slash = joined.size();
        std::string part = joined.substr(start, slash - start);
        // At the root there is nothing to drop, so "/../x" becomes "/x".
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string absolute;
    for (const std::string& part : parts) {
        absolute.push_back('/');
        absolute.append(part);
    }
    // With no parts left the path is the root, which the loop above would give as an empty string.
    return absolute.empty() ? "/" : absolute;
}

std::string default_pictures_folder(const std::string& name) {
    return name + "-pictures";
}

std::string default_page(const std::string& name) {
    return name + ".html";
}

const char* signal_name(Language language, int signal_number) {
    if (signal_number == SIGINT) return "Ctrl-C";
    if (signal_number == SIGHUP) return language == Language::korean ? "SIGHUP(터미널 닫힘)" : "SIGHUP";
    // Every number other than SIGINT and SIGHUP ends up here, so a newly handled signal needs its
    // own line above.
    return "SIGTERM";
}

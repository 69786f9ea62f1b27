// The live mode's part of a lesson page (see live_page.h).
#include "pages/live_page.h"

#include <cstddef>

namespace {

// Builds the two pieces of HTML that let a lesson page run its program in the browser: a section
// with its own style, and the scripts that go with it. page_html puts live_section right after the
// page's header and live_scripts last in the body, so the elements exist before the scripts run.
// Both return nothing when the module is empty, so a page gets both pieces or neither. base64
// turns the module's raw bytes into text that an HTML page can hold.
const char kLiveStyle[] = R"css(
.live { margin: 0.8rem 1.5rem 0; padding: 0.6rem 0.9rem; border: 2px solid var(--accent, #1f5fa8);
  border-radius: 0.5rem; background: #f4f8fc; }
.live[hidden] { display: none; }
.live h2 { margin: 0 0 0.3rem; font-size: 1.15rem; }
.live p { margin: 0.2rem 0; }
.live button { font: inherit; padding: 0.25rem 0.9rem; min-height: 2.2rem; color: #111; background: #fff;
  border: 2px solid #4a5a70; border-radius: 0.4rem; cursor: pointer; }
.live button:disabled { color: #888; border-color: #bbb; cursor: default; }
#live-start { margin-top: 0.3rem; font-weight: bold; }
.live-controls { display: flex; flex-wrap: wrap; gap: 0.5rem 0.8rem; align-items: center; margin: 0.4rem 0; }
.live-body { display: flex; flex-direction: column; gap: 1rem; }
@media (min-width: 900px) { .live-body { flex-direction: row; align-items: flex-start; }
  .live-text { flex: 0 1 auto; max-width: 55%; } .live-figure { flex: 1 1 0; } }
.live-text { min-width: 0; }
#live-output { max-height: 28rem; overflow: auto; margin: 0; padding: 0.5rem 0.8rem; font-family: var(--mono, monospace);
  font-size: 1rem; line-height: 1.4; white-space: pre; tab-size: 8; background: #fff; border-left: 5px solid var(--accent, #1f5fa8); }
#live-output kbd { display: inline; margin: 0; padding: 0; font: inherit; font-weight: bold; color: #b03a00;
  white-space: pre; background: none; border: 0; }
#live-form { display: flex; gap: 0.5rem; align-items: center; margin-top: 0.5rem; }
#live-input { flex: 1 1 auto; min-width: 0; font-family: var(--mono, monospace); font-size: 1.1rem; padding: 0.3rem 0.5rem;
  border: 2px solid #4a5a70; border-radius: 0.4rem; }
#live-notice { color: #a00; min-height: 1.2em; }
.live-figure { margin: 0; min-width: 0; overflow-x: auto; }
.live-figure svg { display: block; max-width: none; height: auto; }
#live-caption { margin-top: 0.3rem; color: #333; }
@media (max-width: 640px) { .live { margin-left: 0.75rem; margin-right: 0.75rem; } #live-output { font-size: 0.85rem; } }
@media print { .live { display: none !important; } }
)css";

}  // namespace

// Takes three bytes at a time as one 24-bit number and writes it as four 6-bit digits, with = for
// each byte missing from the last group. The single byte "M" (0x4D) gives 0x4D0000, whose first
// digits are 19 and 16, so the result is "TQ==". Empty input gives empty text.
std::string base64(const std::string& bytes) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        // Without the cast, a byte from 0x80 up could be negative as a char and spoil the higher
        // bits.
        unsigned value = static_cast<unsigned char>(bytes[at]) << 16;
        if (left > 1) value |= static_cast<unsigned char>(bytes[at + 1]) << 8;
        if (left > 2) value |= static_cast<unsigned char>(bytes[at + 2]);
        text += kDigits[(value >> 18) & 63];
        text += kDigits[(value >> 12) & 63];
        text += left > 1 ? kDigits[(value >> 6) & 63] : '=';
        text += left > 2 ? kDigits[value & 63] : '=';
    }
    return text;
}

// The markup is fixed except for the program's name and the paragraph chosen by `keyboard`; both
// kinds of program get the same form and buttons.
std::string live_section(const std::string& program, bool keyboard, const LiveMode& live) {
    if (live.module.empty()) return "";
    std::string html = "<style>";
    html += kLiveStyle;
    // Starts hidden, so a page whose scripts do not run shows no dead controls.
    html += "</style>\n<section class=\"live\" id=\"live\" data-program=\"" + program + "\" hidden>\n";
    html += "<h2>직접 실행해 보기</h2>\n";
    html += keyboard ? "<p>이 프로그램을 이 페이지에서 실제로 실행합니다. 입력 칸에 답을 적고 Enter를 누르면 "
                       "프로그램이 그 답을 읽고, 그림이 바로 바뀝니다.</p>\n"
                     : "<p>이 프로그램을 이 페이지에서 실제로 실행합니다. 프로그램이 멈추어 기다릴 때마다 "
                       "Enter를 누르면 다음 단계로 갑니다.</p>\n";
    html += "<button id=\"live-start\" type=\"button\">실행하기</button>\n";
    html +=
        "<div id=\"live-area\" hidden>\n<div class=\"live-controls\">"
        "<button id=\"live-restart\" type=\"button\">처음부터 다시</button>"
        "<button id=\"live-undo\" type=\"button\">마지막 입력 취소</button>"
        "<span id=\"live-state\" role=\"status\"></span></div>\n";
    html +=
        "<div class=\"live-body\">\n<div class=\"live-text\"><pre id=\"live-output\" tabindex=\"0\" "
        "aria-label=\"프로그램의 출력\"></pre>\n";
    html +=
        "<form id=\"live-form\"><label for=\"live-input\">입력</label>"
        "<input id=\"live-input\" autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\" "
        "enterkeyhint=\"send\"><button type=\"submit\">보내기</button></form>\n";
    html += "<p id=\"live-notice\" role=\"alert\"></p></div>\n";
    // Closes, after the figure, live-body, live-area and the section; live-text was closed just
    // before, which makes the figure its sibling in the flex row.
    html +=
        "<figure class=\"live-figure\"><div id=\"live-picture\"></div>"
        "<figcaption id=\"live-caption\"></figcaption></figure>\n</div>\n</div>\n</section>\n";
    return html;
}

std::string live_scripts(const LiveMode& live) {
    if (live.module.empty()) return "";
    // A browser does not run a script element of this type but keeps its text as data. Base64 has
    // no "<", so the module cannot end the element early.
    std::string html =
        "<script type=\"application/wasm\" id=\"live-module\">" + base64(live.module) + "</script>\n";
    if (!live.graphviz.empty()) {
        // "</script" can stand only in a string of the script, where "<\/script" means the same.
        std::string graphviz = live.graphviz;
        // Moving on by 2 lands on the "/" of the new "<\/script", so the same place is not found
        // again.
        for (std::size_t at = 0; (at = graphviz.find("</script", at)) != std::string::npos; at += 2)
            graphviz.replace(at, 2, "<\\/");
        html += "<script>" + graphviz + "</script>\n";
    } else {
        html += "<script src=\"" + live.graphviz_src + "\"></script>\n";
    }
    // Comes after the module and Graphviz because plain script elements run in document order, so
    // both are there when this code starts.
    html += "<script>" + live.scripts + "</script>\n";
    return html;
}

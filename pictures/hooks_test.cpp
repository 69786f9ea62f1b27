// The picture hooks of the course's code: each names one event with the program's own values,
// JARYO_PICTURE(compared(a, i, j)), and nothing else (no loop, no if, no ?:, no caption, no
// variable or counter of its own, no second statement), and each hooked file includes its drawing
// header itself, under #ifdef JARYO_DRAWING, so that what a hook names can be found from the file.
// Every NAME_draw.h is included by some file: none stands only to be found.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "pictures/picture_test.h"

namespace {

namespace fs = std::filesystem;
using jaryo::test::file_bytes;

bool is_word_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Where the comment or literal that starts at text[at] ends (one past it), or `at` when none does.
std::size_t skip_comment_or_literal(const std::string& text, std::size_t at) {
    if (text.compare(at, 2, "//") == 0) {
        std::size_t end = text.find('\n', at);
        return end == std::string::npos ? text.size() : end;
    }
    if (text.compare(at, 2, "/*") == 0) {
        std::size_t end = text.find("*/", at + 2);
        return end == std::string::npos ? text.size() : end + 2;
    }
    if (text[at] == '"' || text[at] == '\'') {
        const char quote = text[at];
        std::size_t k = at + 1;
        while (k < text.size() && text[k] != quote) k += text[k] == '\\' ? 2 : 1;
        return k + 1;
    }
    return at;
}

// The words of a hook that make it more than the naming of an event, with what each means.
struct Banned {
    const char* word;
    const char* fault;
};
constexpr Banned kBannedWords[] = {
    {"for", "a loop"},          {"while", "a loop"},
    {"do", "a loop"},           {"if", "an if"},
    {"else", "an if"},          {"switch", "an if"},
    {"int", "a variable"},      {"char", "a variable"},
    {"bool", "a variable"},     {"auto", "a variable"},
    {"const", "a variable"},    {"static", "a variable"},
    {"long", "a variable"},     {"double", "a variable"},
    {"unsigned", "a variable"}, {"return", "a second statement"},
};

// What is wrong with the hook whose argument is `hook` (the text between its parentheses), or
// "" when it names one event: one call, name(arguments) or name<T>(arguments), whose arguments
// hold no caption, loop, if, ?:, block, assignment, counting or second statement.
std::string hook_fault(const std::string& hook) {
    std::size_t at = 0;
    while (at < hook.size() && std::isspace(static_cast<unsigned char>(hook[at])) != 0) ++at;
    for (std::size_t k = 0; k < hook.size();) {
        const char c = hook[k];
        if (c == '"') return "a caption (a string literal)";
        std::size_t past = skip_comment_or_literal(hook, k);
        if (past != k) {
            k = past;
            continue;
        }
        if (c == ';') return "a second statement";
        if (c == '?') return "a ?: choosing between values";
        if (c == '{' || c == '}') return "a block";
        if ((c == '+' || c == '-') && k + 1 < hook.size() && hook[k + 1] == c)
            return "a count of its own (++ or --)";
        if (c == '=') {
            const char before = k > 0 ? hook[k - 1] : ' ';
            const char after = k + 1 < hook.size() ? hook[k + 1] : ' ';
            if (after != '=' && before != '=' && before != '!' && before != '<' && before != '>') {
                return "a variable of its own (an assignment)";
            }
            k += after == '=' ? 2 : 1;
            continue;
        }
        if (is_word_char(c) && (k == 0 || !is_word_char(hook[k - 1]))) {
            std::size_t end = k;
            while (end < hook.size() && is_word_char(hook[end])) ++end;
            const std::string word = hook.substr(k, end - k);
            for (const Banned& banned : kBannedWords) {
                if (word == banned.word) return banned.fault;
            }
            k = end;
            continue;
        }
        ++k;
    }
    // One call: a name (with its namespaces and template arguments), its parentheses, nothing after.
    std::size_t k = at;
    while (k < hook.size() && (is_word_char(hook[k]) || hook[k] == ':')) ++k;
    if (k == at) return "no event named";
    if (k < hook.size() && hook[k] == '<') {
        int depth = 0;
        for (; k < hook.size(); ++k) {
            if (hook[k] == '<') ++depth;
            if (hook[k] == '>' && --depth == 0) break;
        }
        ++k;
    }
    if (k >= hook.size() || hook[k] != '(') return "no event named";
    int depth = 0;
    for (; k < hook.size(); ++k) {
        std::size_t past = skip_comment_or_literal(hook, k);
        if (past != k) {
            k = past - 1;
            continue;
        }
        if (hook[k] == '(') ++depth;
        if (hook[k] == ')' && --depth == 0) break;
    }
    for (++k; k < hook.size(); ++k) {
        if (std::isspace(static_cast<unsigned char>(hook[k])) == 0) return "a second statement";
    }
    return "";
}

// One fault of a file, as "lists/x.cpp:12: a loop".
struct Fault {
    std::string where;
    std::string what;
};

// The line of text[at], from 1.
int line_at(const std::string& text, std::size_t at) {
    int line = 1;
    for (std::size_t k = 0; k < at; ++k) line += text[k] == '\n' ? 1 : 0;
    return line;
}

// The hooks of a source text, each the text between JARYO_PICTURE's parentheses, with where it
// starts; a hook in a comment, a literal or a #define is none.
struct Hook {
    std::size_t at;
    std::string argument;
};
std::vector<Hook> hooks_of(const std::string& text) {
    std::vector<Hook> hooks;
    static const std::string kHook = "JARYO_PICTURE(";
    for (std::size_t k = 0; k < text.size();) {
        std::size_t past = skip_comment_or_literal(text, k);
        if (past != k) {
            k = past;
            continue;
        }
        if (text[k] == '#') {  // a directive: a #define of the hook is not one
            std::size_t end = text.find('\n', k);
            k = end == std::string::npos ? text.size() : end;
            continue;
        }
        if (text.compare(k, kHook.size(), kHook) != 0 || (k > 0 && is_word_char(text[k - 1]))) {
            ++k;
            continue;
        }
        const std::size_t start = k + kHook.size();
        int depth = 1;
        std::size_t end = start;
        while (end < text.size() && depth > 0) {
            std::size_t skipped = skip_comment_or_literal(text, end);
            if (skipped != end) {
                end = skipped;
                continue;
            }
            if (text[end] == '(') ++depth;
            if (text[end] == ')') --depth;
            ++end;
        }
        hooks.push_back({k, text.substr(start, end - 1 - start)});
        k = end;
    }
    return hooks;
}

// The drawing header a file includes under #ifdef JARYO_DRAWING ("lists/linked_list_draw.h"), or
// "" when it includes none; `at` is where that include stands.
std::string drawing_include(const std::string& text, std::size_t& at) {
    static const std::string kBlock = "#ifdef JARYO_DRAWING\n#include \"";
    at = text.find(kBlock);
    if (at == std::string::npos) return "";
    const std::size_t start = at + kBlock.size();
    const std::size_t end = text.find('"', start);
    if (end == std::string::npos) return "";
    const std::string header = text.substr(start, end - start);
    return header.size() > 7 && header.compare(header.size() - 7, 7, "_draw.h") == 0 ? header : "";
}

// The faults of the source `text` of `name`: each hook that does more than name an event, and a
// hooked file that does not include a drawing header visibly, before its first hook, that exists
// under `root` (no check that it exists when `root` is empty).
std::vector<Fault> faults_of(const std::string& name, const std::string& text, const fs::path& root) {
    std::vector<Fault> faults;
    const std::vector<Hook> hooks = hooks_of(text);
    for (const Hook& hook : hooks) {
        const std::string what = hook_fault(hook.argument);
        if (!what.empty()) faults.push_back({name + ":" + std::to_string(line_at(text, hook.at)), what});
    }
    if (hooks.empty()) return faults;
    std::size_t include_at = 0;
    const std::string header = drawing_include(text, include_at);
    if (header.empty()) {
        faults.push_back(
            {name, "has hooks but does not include its drawing header under #ifdef JARYO_DRAWING"});
    } else if (include_at > hooks.front().at) {
        faults.push_back({name, "includes its drawing header after its first hook"});
    } else if (!root.empty() && !fs::exists(root / header)) {
        faults.push_back({name, "includes " + header + ", which does not exist"});
    }
    return faults;
}

TEST(Hooks, ANamedEventPassesAndEachWayOfDoingMoreIsFound) {
    struct Case {
        const char* hook;
        const char* fault;  // "" when the hook is as it should be
    } cases[] = {
        {"compared(a, i, j)", ""},
        {"stack_shown<T>(top)", ""},
        {"peeked(Q, next_slot(Q->front))", ""},
        {"dequeued(Q, Q->front + 1)", ""},
        {"found(a[i] == key, i <= n)", ""},
        {" node_deleted(list->head) ", ""},
        {"mark_element(node, Mark::added); note_deleted(node)", "a second statement"},
        {"mark(a), mark(b)", "a second statement"},
        {"take_picture(draw, x) + 1", "a second statement"},
        {"for (int i = 0; i < n; i++) mark(&a[i])", "a loop"},
        {"while (p) p = p->link", "a loop"},
        {"if (found) mark(p)", "an if"},
        {"mark(p, found ? Mark::found : Mark::none)", "a ?: choosing between values"},
        {"note_caption(\"push %d\", item)", "a caption (a string literal)"},
        {"depth--", "a count of its own (++ or --)"},
        {"called(++depth)", "a count of its own (++ or --)"},
        {"last = p", "a variable of its own (an assignment)"},
        {"[&] { mark(p); }()", "a block"},
        {"", "no event named"},
    };
    for (const Case& c : cases) EXPECT_EQ(hook_fault(c.hook), c.fault) << c.hook;
}

TEST(Hooks, AHookedFileIncludesItsDrawingHeaderBeforeItsFirstHook) {
    const std::string includes = "#include \"pictures/picture.h\"\n";
    const std::string drawing = "\n#ifdef JARYO_DRAWING\n#include \"lists/x_draw.h\"\n#endif\n";
    const std::string body = "\nvoid f() {\n    JARYO_PICTURE(shown(x));\n}\n";
    EXPECT_TRUE(faults_of("x.cpp", includes + drawing + body, "").empty());
    EXPECT_TRUE(faults_of("y.cpp", "// JARYO_PICTURE(shown(x)) in a comment\nint y;\n", "").empty());

    std::vector<Fault> none = faults_of("x.cpp", includes + body, "");
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].what, "has hooks but does not include its drawing header under #ifdef JARYO_DRAWING");
    std::vector<Fault> late = faults_of("x.cpp", includes + body + drawing, "");
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].what, "includes its drawing header after its first hook");
    std::vector<Fault> not_drawing =
        faults_of("x.cpp", includes + "\n#ifdef JARYO_DRAWING\n#include \"lists/x.h\"\n#endif\n" + body, "");
    ASSERT_EQ(not_drawing.size(), 1u);

    // Where a hook goes on over two lines, the line of its start is named.
    std::vector<Fault> two_lines = faults_of(
        "x.cpp",
        includes + drawing + "\nvoid f() {\n    JARYO_PICTURE(mark(p);\n                  note(p));\n}\n",
        "");
    ASSERT_EQ(two_lines.size(), 1u);
    EXPECT_EQ(two_lines[0].where, "x.cpp:8");
    EXPECT_EQ(two_lines[0].what, "a second statement");
}

// Every source of the course's folders (JARYO_COURSE_FOLDERS, from the source root) but the
// drawing files and the tests.
TEST(Hooks, TheCourseCodesHooksOnlyNameEventsAndItsFilesIncludeTheirDrawingHeaders) {
    const fs::path root = JARYO_SOURCE_ROOT;
    std::vector<std::string> folders;
    std::string list = JARYO_COURSE_FOLDERS;
    for (std::size_t at = 0; at < list.size();) {
        std::size_t end = list.find(' ', at);
        if (end == std::string::npos) end = list.size();
        if (end > at) folders.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_FALSE(folders.empty());
    std::vector<Fault> faults;
    std::vector<std::string> drawing_headers;
    std::string every_source;  // every file's text, for the includes of the drawing headers
    int hooked = 0;
    for (const std::string& folder : folders) {
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder)) {
            const std::string file = entry.path().filename().string();
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string name = folder + "/" + file;
            const std::string text = file_bytes(entry.path().string());
            every_source += text;
            const std::string stem = entry.path().stem().string();
            if (stem.size() > 5 && stem.compare(stem.size() - 5, 5, "_draw") == 0) {
                if (ext == ".h") drawing_headers.push_back(name);
                continue;
            }
            if (stem.size() > 5 && stem.compare(stem.size() - 5, 5, "_test") == 0) continue;
            if (!hooks_of(text).empty()) ++hooked;
            for (const Fault& fault : faults_of(name, text, root)) faults.push_back(fault);
        }
    }
    for (const std::string& header : drawing_headers) {
        if (every_source.find("#include \"" + header + "\"") == std::string::npos) {
            faults.push_back({header, "is included by no file"});
        }
    }
    EXPECT_GT(hooked, 0);
    for (const Fault& fault : faults) ADD_FAILURE() << fault.where << ": " << fault.what;
}

}  // namespace

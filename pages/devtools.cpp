// A headless Chromium driven through its DevTools protocol (see devtools.h).
#include "pages/devtools.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "testing/program_test.h"

namespace {

// How long the browser may stay silent while a reply or an event is awaited: a page that loads
// and runs its scripts on a crowded machine takes seconds, one that never answers fails.
const int kSilenceLimitMs = 60000;

// Returns the first index from `at` on that holds no JSON white space, or the size of the text.
// The test for '\0' is needed because strchr also finds the terminator of its own set, so a NUL
// byte would otherwise pass as a blank.
std::size_t skip_blanks(const std::string& json, std::size_t at) {
    while (at < json.size() && std::strchr(" \t\r\n", json[at]) != nullptr && json[at] != '\0') ++at;
    return at;
}

// The end of the JSON value that starts at `at` (a string, object, array, number or literal).
std::size_t skip_value(const std::string& json, std::size_t at) {
    if (at >= json.size()) return at;
    if (json[at] == '"') {
        for (++at; at < json.size(); ++at) {
            if (json[at] == '\\') {
                // Steps over the escaped character, so that the quote in \" does not end the
                // string.
                ++at;
            } else if (json[at] == '"') {
                return at + 1;
            }
        }
        return at;
    }
    if (json[at] == '{' || json[at] == '[') {
        // Both kinds of bracket share one count, which is enough for well-formed JSON. In
        // {"a":["}"]} the depth goes 1, 2, 1, 0, and the brace inside the string is never counted
        // because strings are skipped whole.
        int depth = 0;
        while (at < json.size()) {
            char c = json[at];
            if (c == '"') {
                at = skip_value(json, at);
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if (c == '}' || c == ']') {
                if (--depth == 0) return at + 1;
            }
            ++at;
        }
        return at;
    }
    while (at < json.size() && std::strchr(",}] \t\r\n", json[at]) == nullptr) ++at;
    // A number, true, false or null ends before a comma, a closing bracket or a blank, and that
    // character is left for the caller to read. The literal itself is not checked.
    return at;
}

// Appends one code point as one to four UTF-8 bytes: the lead byte tells the length, and each
// later byte carries six bits. For example, 0xC6D4 takes the three-byte branch and becomes EC 9B
// 94.
void append_utf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// A pipe may take only part of the bytes at a time, so the loop goes on from `done` until all are
// written. A write interrupted by a signal is tried again; any other failure gives false.
bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The next whole message from the browser; false when none comes within the time limit or
// the browser has closed its end.
bool read_message(Browser& browser, std::string& message) {
    // Messages end with a NUL byte. Bytes already received are searched first, so a message that
    // came in together with an earlier one is returned without waiting on the pipe.
    for (;;) {
        std::size_t end = browser.received.find('\0');
        if (end != std::string::npos) {
            message = browser.received.substr(0, end);
            // What follows the NUL stays for the next call: one read may bring several messages or
            // only a part of one.
            browser.received.erase(0, end + 1);
            return true;
        }
        pollfd ready = {browser.replies, POLLIN, 0};
        // The limit applies to each wait for more bytes, not to the message as a whole, so a long
        // message that keeps arriving does not time out.
        int n = poll(&ready, 1, jaryo::test::time_limit_ms(kSilenceLimitMs));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        char buffer[65536];
        ssize_t got = read(browser.replies, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // Zero bytes is the end of file: the browser's end of the pipe is closed.
        if (got <= 0) return false;
        browser.received.append(buffer, static_cast<std::size_t>(got));
    }
}

// Sends a command, to the page's session when `to_session`, and returns its whole reply,
// keeping the events that arrive meanwhile.
bool exchange(Browser& browser, const std::string& method, const std::string& params, bool to_session,
              std::string& reply, std::string& error) {
    // A fresh id for each command is what ties a reply to it, since events can arrive in between.
    int id = ++browser.last_id;
    std::string message =
        "{\"id\":" + std::to_string(id) + ",\"method\":" + json_quote(method) + ",\"params\":" + params;
    if (to_session) message += ",\"sessionId\":" + json_quote(browser.session);
    message += "}";
    // The NUL ends the message for the browser. It counts in the string's size, so write_all sends
    // it too.
    message.push_back('\0');
    if (!write_all(browser.commands, message)) {
        error = "the browser no longer reads its commands (" + method + ")";
        return false;
    }
    for (;;) {
        std::string received;
        if (!read_message(browser, received)) {
            error = "no reply from the browser to " + method;
            return false;
        }
        // json_member returns the raw text of the number, so it is compared with the id as text.
        if (json_member(received, "id") == std::to_string(id)) {
            reply = received;
            std::string failure = json_member(received, "error");
            if (!failure.empty()) {
                error = method + " failed: " + failure;
                return false;
            }
            return true;
        }
        // Events have a method and replies do not. An event is kept for wait_for_event and
        // page_errors; a reply to some other id is dropped.
        if (!json_member(received, "method").empty()) browser.events.push_back(received);
    }
}

// Waits for an event called `method` among the events from index `from` on.
bool wait_for_event(Browser& browser, const std::string& method, std::size_t from, std::string& error) {
    // json_member returns strings with their quotes on, so the name is quoted once here to compare
    // like with like.
    std::string quoted = json_quote(method);
    for (;;) {
        for (std::size_t k = from; k < browser.events.size(); ++k)
            if (json_member(browser.events[k], "method") == quoted) return true;
        // All events so far have been looked at, so the next round tests just the one appended
        // below. Events stay in the vector, which keeps indexes taken earlier valid.
        from = browser.events.size();
        std::string received;
        if (!read_message(browser, received)) {
            error = "the browser sent no " + method;
            return false;
        }
        if (!json_member(received, "method").empty()) browser.events.push_back(received);
    }
}

}  // namespace

// Returns the raw JSON text of a member of the outermost object, or "" when it is missing or the
// text is no object. Nested values are skipped whole: for the key id, {"a":{"id":1},"id":2} gives
// 2. Since "" in gives "" out, lookups can be chained without a check at each level. With a
// repeated key the first one wins.
std::string json_member(const std::string& json, const std::string& key) {
    std::size_t at = skip_blanks(json, 0);
    if (at >= json.size() || json[at] != '{') return "";
    ++at;
    for (;;) {
        at = skip_blanks(json, at);
        if (at >= json.size() || json[at] != '"') return "";
        std::size_t key_end = skip_value(json, at);
        // Keys are decoded before comparing, so a key written with escapes still matches.
        std::string name = json_string(json.substr(at, key_end - at));
        at = skip_blanks(json, key_end);
        if (at >= json.size() || json[at] != ':') return "";
        at = skip_blanks(json, at + 1);
        std::size_t value_end = skip_value(json, at);
        if (name == key) return json.substr(at, value_end - at);
        at = skip_blanks(json, value_end);
        if (at >= json.size() || json[at] != ',') return "";
        ++at;
    }
}

// Turns a JSON string literal, quotes included, into its plain text. Anything that does not open
// with a quote, such as a number or a missing member, gives "".
std::string json_string(const std::string& literal) {
    std::string out;
    if (literal.size() < 2 || literal[0] != '"') return out;
    // Stops one short of the end, which leaves out the closing quote.
    for (std::size_t at = 1; at + 1 < literal.size(); ++at) {
        char c = literal[at];
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        char escaped = literal[++at];
        switch (escaped) {
            case 'n':
                out.push_back('\n');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'u': {
                unsigned long code = std::strtoul(literal.substr(at + 1, 4).c_str(), nullptr, 16);
                at += 4;
                bool high = code >= 0xD800 && code < 0xDC00;
                if (high && literal.compare(at + 1, 2, "\\u") == 0) {
                    unsigned long low = std::strtoul(literal.substr(at + 3, 4).c_str(), nullptr, 16);
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    // Moves to the last digit of the second escape; the loop's own step then goes
                    // past it.
                    at += 6;
                }
                append_utf8(out, code);
                break;
            }
            default:
                out.push_back(escaped);  // \" \\ \/
        }
    }
    return out;
}

std::string json_quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(c));
            out += code;
        } else {
            out.push_back(c);
        }
    }
    return out + "\"";
}

// Returns the path of the browser to run, or "" when there is none. A value in JARYO_CHROMIUM wins
// and is returned without checking that it can be run.
std::string find_chromium() {
    const char* chosen = std::getenv("JARYO_CHROMIUM");
    if (chosen != nullptr && *chosen != '\0') return chosen;
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    // The name is the outer loop, so a chromium in any folder of PATH is preferred to a
    // chromium-browser in an earlier one.
    for (const char* name : {"chromium", "chromium-browser"}) {
        std::size_t start = 0;
        // For "/usr/bin:/bin" the folders start at 0 and 9; the last end is the size, 13, so the
        // next start is 14 and the loop ends.
        while (start <= folders.size()) {
            std::size_t end = folders.find(':', start);
            if (end == std::string::npos) end = folders.size();
            std::string candidate = folders.substr(start, end - start) + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
            start = end + 1;
        }
    }
    return "";
}

// Starts the browser, opens a page and attaches a session to it. On failure it returns false with
// the reason in `error`; if the process is already running, its pid stays set, so that
// stop_browser can end it.
bool start_browser(Browser& browser, int width, int height, std::string& error) {
    browser = {};
    // Until the fork there is no process, and stop_browser acts on a pid only when it is above
    // zero.
    browser.pid = -1;
    std::string chromium = find_chromium();
    if (chromium.empty()) {
        error = "no chromium on PATH (Debian: apt-get install chromium)";
        return false;
    }
    browser.profile = std::make_unique<jaryo::test::TempFolder>("jaryo-chromium");
    if (browser.profile->path().empty()) {
        error = "cannot make a profile folder";
        return false;
    }

    int to_browser[2], from_browser[2];
    if (pipe(to_browser) != 0 || pipe(from_browser) != 0) {
        error = "cannot make the pipes";
        return false;
    }
    // The option texts live in named strings because `args` holds only pointers into them, which
    // must stay valid until execv.
    std::string profile_option = "--user-data-dir=" + browser.profile->path().string();
    std::string size_option = "--window-size=" + std::to_string(width) + "," + std::to_string(height);
    std::vector<const char*> args = {chromium.c_str(),
                                     "--headless",
                                     "--disable-gpu",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--no-first-run",
                                     "--no-default-browser-check",
                                     "--remote-debugging-pipe",
                                     profile_option.c_str(),
                                     size_option.c_str()};
    if (geteuid() == 0) args.push_back("--no-sandbox");  // Chromium refuses its sandbox to root
    args.push_back("about:blank");
    args.push_back(nullptr);

    browser.pid = fork();
    if (browser.pid == 0) {
        // With --remote-debugging-pipe Chromium reads its commands from descriptor 3 and writes
        // replies and events to descriptor 4.
        dup2(to_browser[0], 3);
        dup2(from_browser[1], 4);
        int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // Closes the inherited copies of the pipe ends. If the browser held a write end of its own
        // command pipe, it would never see that pipe close.
        for (int fd = 5; fd < 256; ++fd) close(fd);
        execv(args[0], const_cast<char* const*>(args.data()));
        // Reached only when execv fails. _exit ends the child without running the parent's exit
        // handlers or flushing its copied output buffers; the parent then finds the pipe closed.
        _exit(127);
    }
    // The parent gives up the child's ends. Were its copy of the reply pipe's write end open, a
    // dead browser would look silent until the time limit instead of giving end of file.
    close(to_browser[0]);
    close(from_browser[1]);
    browser.commands = to_browser[1];
    browser.replies = from_browser[0];
    if (browser.pid < 0) {
        error = "cannot start " + chromium;
        return false;
    }
    signal(SIGPIPE, SIG_IGN);  // a browser that died shows as a failed write, not as our end

    std::string reply;
    if (!exchange(browser, "Target.createTarget", "{\"url\":\"about:blank\"}", false, reply, error))
        return false;
    // The target id keeps its quotes, so it can go straight into the next command's JSON.
    std::string target = json_member(json_member(reply, "result"), "targetId");
    if (!exchange(browser, "Target.attachToTarget", "{\"targetId\":" + target + ",\"flatten\":true}", false,
                  reply, error))
        return false;
    // Decoded here, unlike the target id, because exchange quotes the session again in each
    // command sent to it.
    browser.session = json_string(json_member(json_member(reply, "result"), "sessionId"));
    std::string metrics = "{\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) +
                          ",\"deviceScaleFactor\":1,\"mobile\":false}";
    // Events of these domains are sent only once enabled: page_errors reads those of Runtime and
    // Log, and load_page waits for one of Page.
    for (const char* method : {"Runtime.enable", "Log.enable", "Page.enable"})
        if (!exchange(browser, method, "{}", true, reply, error)) return false;
    return exchange(browser, "Emulation.setDeviceMetricsOverride", metrics, true, reply, error);
}

// Asks the browser to close, gives it time, then kills it if need be. After a stop, or a start
// that failed before the fork, only the profile is left to release.
void stop_browser(Browser& browser) {
    if (browser.pid > 0) {
        std::string reply, error;
        // The outcome is ignored: the browser may be gone already, and the wait below covers both
        // cases.
        exchange(browser, "Browser.close", "{}", false, reply, error);
        int status = 0;
        // Up to 100 waits of 50 ms, about five seconds. Once waitpid has collected the process,
        // the next call returns -1 rather than 0, so the kill below is passed over.
        for (int waited = 0; waited < 100 && waitpid(browser.pid, &status, WNOHANG) == 0; ++waited)
            usleep(50000);
        if (waitpid(browser.pid, &status, WNOHANG) == 0) {
            kill(browser.pid, SIGKILL);
            waitpid(browser.pid, &status, 0);
        }
        close(browser.commands);
        close(browser.replies);
        browser.pid = -1;
    }
    // The profile folder goes last, when the process that uses it has ended.
    browser.profile.reset();
}

// Sends a command to the page's session and returns the raw JSON of its result, or "" on failure.
// A command with nothing to report answers {}, which is not empty, so callers can take "" as
// failure.
std::string send_command(Browser& browser, const std::string& method, const std::string& params,
                         std::string& error) {
    std::string reply;
    if (!exchange(browser, method, params, true, reply, error)) return "";
    return json_member(reply, "result");
}

bool load_page(Browser& browser, const std::string& url, std::string& error) {
    // Taken before the command is sent, because the load event can arrive while the reply is still
    // awaited and would otherwise be missed.
    std::size_t from = browser.events.size();
    std::string result = send_command(browser, "Page.navigate", "{\"url\":" + json_quote(url) + "}", error);
    if (result.empty()) return false;
    std::string failure = json_member(result, "errorText");
    if (!failure.empty()) {
        error = "cannot load " + url + ": " + failure;
        return false;
    }
    // The blank page the browser opened with may fire its own load event after the command
    // above: the page is loaded once the document that fired it is the one asked for.
    for (;;) {
        if (!wait_for_event(browser, "Page.loadEventFired", from, error)) return false;
        // Set before the question below, so a load event that arrives during evaluate is still
        // found in the next round.
        from = browser.events.size();
        std::string loaded = evaluate(browser, "document.readyState+' '+location.href", error);
        if (error.empty() && loaded.rfind("complete ", 0) == 0 && loaded != "complete about:blank")
            return true;
        error.clear();  // the document went away while asked: the next one fires its own event
    }
}

// Runs an expression in the page, waiting for its promise if it gives one. A string comes back
// decoded, any other value as JSON text, so 3 and "3" look the same to the caller. A result
// without a value gives "" and leaves `error` alone.
std::string evaluate(Browser& browser, const std::string& expression, std::string& error) {
    std::string result = send_command(
        browser, "Runtime.evaluate",
        "{\"expression\":" + json_quote(expression) + ",\"returnByValue\":true,\"awaitPromise\":true}",
        error);
    if (result.empty()) return "";
    std::string exception = json_member(result, "exceptionDetails");
    if (!exception.empty()) {
        error = "the expression failed: " + exception;
        return "";
    }
    std::string value = json_member(json_member(result, "result"), "value");
    return !value.empty() && value[0] == '"' ? json_string(value) : value;
}

// Sends a key going down and up. `key` serves as both the key and its code, which fits keys where
// the two names agree, such as ArrowRight, but not letters, where a has the code KeyA.
bool press_key(Browser& browser, const std::string& key, int key_code, std::string& error) {
    for (const char* type : {"rawKeyDown", "keyUp"}) {
        std::string params = std::string("{\"type\":\"") + type + "\",\"key\":" + json_quote(key) +
                             ",\"code\":" + json_quote(key) +
                             ",\"windowsVirtualKeyCode\":" + std::to_string(key_code) + "}";
        if (send_command(browser, "Input.dispatchKeyEvent", params, error).empty()) return false;
    }
    return true;
}

// Moves the mouse to the point, then presses and releases the left button there. The move carries
// no button, and coordinates are rounded to one decimal.
bool click_at(Browser& browser, double x, double y, std::string& error) {
    char where[64];
    std::snprintf(where, sizeof where, "\"x\":%.1f,\"y\":%.1f", x, y);
    for (const char* type : {"mouseMoved", "mousePressed", "mouseReleased"}) {
        std::string params = std::string("{\"type\":\"") + type + "\"," + where;
        if (std::strcmp(type, "mouseMoved") != 0) params += ",\"button\":\"left\",\"clickCount\":1";
        params += "}";
        if (send_command(browser, "Input.dispatchMouseEvent", params, error).empty()) return false;
    }
    return true;
}

// Collects uncaught exceptions, log entries of level error, and console errors and failed asserts,
// each as raw JSON. It looks only at events already read from the pipe and at all of them since
// the start, so errors of pages loaded earlier are included.
std::vector<std::string> page_errors(const Browser& browser) {
    std::vector<std::string> errors;
    for (const std::string& event : browser.events) {
        std::string method = json_string(json_member(event, "method"));
        std::string params = json_member(event, "params");
        if (method == "Runtime.exceptionThrown") {
            errors.push_back(json_member(params, "exceptionDetails"));
        } else if (method == "Log.entryAdded") {
            std::string entry = json_member(params, "entry");
            if (json_string(json_member(entry, "level")) == "error") errors.push_back(entry);
        } else if (method == "Runtime.consoleAPICalled") {
            std::string type = json_string(json_member(params, "type"));
            if (type == "error" || type == "assert") errors.push_back(params);
        }
    }
    return errors;
}

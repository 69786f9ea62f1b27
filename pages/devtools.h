// A headless Chromium driven through its DevTools protocol, for the page tests: open a page,
// press keys, click, and read back what the page shows. The browser talks JSON over two pipes
// (--remote-debugging-pipe: it reads commands on its descriptor 3 and writes replies and events
// on 4, each message ended by a NUL byte).
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/temp_folder.h"

struct Browser {
    pid_t pid;
    int commands;                                      // our end of the pipe the browser reads
    int replies;                                       // our end of the pipe the browser writes
    std::string received;                              // bytes read but not yet taken as messages
    int last_id;                                       // the id of the last command sent
    std::string session;                               // the page's session, once attached
    std::unique_ptr<jaryo::test::TempFolder> profile;  // a fresh profile, removed at the end
    std::vector<std::string> events;                   // every event message of the page's session so far
};

// The chromium to start: $JARYO_CHROMIUM, else the first of chromium and chromium-browser on
// PATH. Empty when there is none.
std::string find_chromium();

// Starts headless Chromium with a fresh profile and an empty page of `width` x `height` CSS
// pixels, attached and with script errors and console messages reported. False with the reason
// in `error` when it cannot be started or does not answer.
bool start_browser(Browser& browser, int width, int height, std::string& error);

// Ends the browser and removes its profile.
void stop_browser(Browser& browser);

// Sends one command to the page's session (params: a JSON object) and returns the "result"
// object of its reply as JSON text; empty with the reason in `error` when the reply is an error
// or does not come in time (a minute of silence on an idle machine, see time_limit_ms).
std::string send_command(Browser& browser, const std::string& method, const std::string& params,
                         std::string& error);

// Loads `url` and waits for its load event.
bool load_page(Browser& browser, const std::string& url, std::string& error);

// Evaluates the script expression `expression` in the page; its value as a string.
std::string evaluate(Browser& browser, const std::string& expression, std::string& error);

// Presses and releases a key such as "ArrowRight" (with its key code).
bool press_key(Browser& browser, const std::string& key, int key_code, std::string& error);

// Clicks with the left button at (x, y), in CSS pixels of the viewport.
bool click_at(Browser& browser, double x, double y, std::string& error);

// The errors the page reported so far: uncaught exceptions and console or log entries of level
// error, one text each.
std::vector<std::string> page_errors(const Browser& browser);

// JSON helpers for reading messages: the raw text of the member `key` of the object `json`
// (empty when absent), and a JSON string literal decoded to UTF-8.
std::string json_member(const std::string& json, const std::string& key);
std::string json_string(const std::string& literal);
// `text` as a JSON string literal.
std::string json_quote(const std::string& text);

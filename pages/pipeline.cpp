// The decisions of the draw and page modes (see pipeline.h).
#include "pages/pipeline.h"

#include <iconv.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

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
    "./run: the drawing run of {1} was stopped by a signal: {2}.",
};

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
    "./run: {1} 프로그램의 그림 실행이 시그널을 받고 멈추었습니다: {2}.",
};

static_assert(sizeof kEnglish / sizeof kEnglish[0] == static_cast<std::size_t>(Message::count));
static_assert(sizeof kKorean / sizeof kKorean[0] == static_cast<std::size_t>(Message::count));

// The number of the line of `text` that holds the byte at `offset`, from 1.
std::size_t line_of(const std::string& text, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t k = 0; k < offset && k < text.size(); ++k)
        if (text[k] == '\n') ++line;
    return line;
}

bool is_set(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

Language language_of(const char* lc_all, const char* lc_messages, const char* lang) {
    const char* chosen = is_set(lc_all) ? lc_all : is_set(lc_messages) ? lc_messages : lang;
    return is_set(chosen) && std::strncmp(chosen, "ko", 2) == 0 ? Language::korean : Language::english;
}

std::string message_text(Language language, Message message, const std::vector<std::string>& arguments,
                         bool in_cp949) {
    const char* const* table = language == Language::korean ? kKorean : kEnglish;
    std::string text = table[static_cast<std::size_t>(message)];
    if (in_cp949) text = text_in_cp949(text);  // before the arguments, which are the user's bytes
    std::string filled;
    for (const char* at = text.c_str(); *at != '\0'; ++at) {
        std::size_t number = at[0] == '{' && at[1] >= '1' && at[1] <= '9' && at[2] == '}'
                                 ? static_cast<std::size_t>(at[1] - '0')
                                 : 0;
        if (number == 0 || number > arguments.size()) {
            filled.push_back(*at);
            continue;
        }
        filled.append(arguments[number - 1]);
        at += 2;
    }
    return filled;
}

bool keys_to_cp949(const std::string& typed, bool terminal_is_cp949, std::string& cp949,
                   std::size_t& bad_line) {
    if (terminal_is_cp949) {
        cp949 = typed;
        return true;
    }
    cp949.clear();
    iconv_t cd = iconv_open("CP949", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        bad_line = 1;
        return false;
    }
    std::vector<char> in(typed.begin(), typed.end());
    char* from = in.data();
    std::size_t from_left = in.size();
    bool ok = true;
    while (from_left > 0) {
        char chunk[4096];
        char* to = chunk;
        std::size_t to_left = sizeof chunk;
        std::size_t result = iconv(cd, &from, &from_left, &to, &to_left);
        cp949.append(chunk, static_cast<std::size_t>(to - chunk));
        // E2BIG only asks for more room; anything else is a byte or a character it refuses.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) bad_line = line_of(typed, static_cast<std::size_t>(from - in.data()));
    return ok;
}

std::string text_in_cp949(const std::string& utf8) {
    std::string cp949;
    std::size_t bad_line = 0;
    return keys_to_cp949(utf8, false, cp949, bad_line) ? cp949 : utf8;
}

bool codeset_is_cp949(const char* codeset) {
    if (codeset == nullptr) return false;
    for (const char* name : {"CP949", "cp949", "EUC-KR", "euc-kr"})
        if (std::strcmp(codeset, name) == 0) return true;
    return false;
}

std::string answers_for_waits() {
    return std::string(64, '\n');
}

bool is_numbered_picture(const std::string& file, const std::string& name) {
    const std::string prefix = name + "-", suffix = ".svg";
    if (file.size() <= prefix.size() + suffix.size()) return false;
    if (file.compare(0, prefix.size(), prefix) != 0) return false;
    if (file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    for (std::size_t k = prefix.size(); k < file.size() - suffix.size(); ++k)
        if (file[k] < '0' || file[k] > '9') return false;
    return true;
}

bool svg_is_whole(const std::string& svg) {
    std::size_t start = svg.find("<svg");
    std::size_t end = svg.rfind("</svg>");
    return start != std::string::npos && end != std::string::npos && end > start;
}

std::string absolute_path(const std::string& path, const std::string& current_folder) {
    std::string joined = path;
    if (path.empty() || path[0] != '/') joined = current_folder + '/' + path;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= joined.size()) {
        std::size_t slash = joined.find('/', start);
        if (slash == std::string::npos) slash = joined.size();
        std::string part = joined.substr(start, slash - start);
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
    return "SIGTERM";
}

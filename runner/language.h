// The user's language and encoding, as every tool beside the programs reads them (the launcher
// jaryo_run, the console bridge, the page tool), and the way each fills in its messages. Each
// tool keeps its own table of texts, one a language, with {1}, {2} ... where its arguments go.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum class Language { english, korean };

// Korean when the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty names the
// language ko ("ko", or "ko" followed by "_", "." or "@"); English otherwise. Any may be null.
Language language_of(const char* lc_all, const char* lc_messages, const char* lang);

// The language of this process's user: the rule above over the environment; on Windows the
// language of the user's interface.
Language user_language();

// The user's character set, in upper case without "-" and "_" ("UTF8", "CP949", "EUCKR"): the
// locale's, or, where that locale is not installed, what its name says. On Windows "CP" and the
// console's code page.
std::string user_codeset();

// True when the user's terminal reads CP949 text: its character set is CP949, or EUC-KR, which
// CP949 contains.
bool user_encoding_is_cp949();

// `text` with each {N} replaced by arguments[N - 1]; a {N} without an argument stays as it is.
std::string fill_message(const char* text, const std::vector<std::string>& arguments);

// The text of `message` (an enum numbering the texts) in `language`, from the tool's two tables.
template <typename Message, std::size_t Count>
std::string message_of(Language language, const char* const (&english)[Count],
                       const char* const (&korean)[Count], Message message,
                       const std::vector<std::string>& arguments) {
    const char* const* table = language == Language::korean ? korean : english;
    return fill_message(table[static_cast<std::size_t>(message)], arguments);
}

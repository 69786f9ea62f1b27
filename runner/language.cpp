// The user's language and encoding (see language.h).
#include "runner/language.h"

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#endif

namespace {

bool is_set(const char* value) {
    return value != nullptr && *value != '\0';
}

// The last choice comes back unchecked, so the result may still be null or empty.
const char* first_set(const char* a, const char* b, const char* c) {
    return is_set(a) ? a : is_set(b) ? b : c;
}

#ifndef _WIN32
// A character set's name in upper case, without "-" and "_": "euc-kr" gives "EUCKR".
std::string normalized(const char* codeset) {
    std::string name;
    // Stopping at "@" drops a locale modifier: "euc-kr@x" gives "EUCKR". A null codeset gives an
    // empty name.
    for (const char* at = codeset; at != nullptr && *at != '\0' && *at != '@'; ++at)
        if (*at != '-' && *at != '_')
            name.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(*at))));
    return name;
}

// The character set a locale name carries after its "." ("ko_KR.euc-kr@x": "euc-kr@x").
const char* codeset_in_name(const char* name) {
    const char* dot = is_set(name) ? std::strchr(name, '.') : nullptr;
    // The result points into `name` and lives only as long as it does.
    return dot == nullptr ? "" : dot + 1;
}

#endif

}  // namespace

Language language_of(const char* lc_all, const char* lc_messages, const char* lang) {
    const char* chosen = first_set(lc_all, lc_messages, lang);
    // A match on both letters means chosen[2] is at worst the terminator, so reading it below
    // stays inside the string.
    if (!is_set(chosen) || std::strncmp(chosen, "ko", 2) != 0) return Language::english;
    const char after = chosen[2];
    // The third character tells "ko_KR" from longer codes such as "kok_IN", whose "k" here gives
    // English.
    return after == '\0' || after == '_' || after == '.' || after == '@' ? Language::korean
                                                                         : Language::english;
}

Language user_language() {
#ifdef _WIN32
    const char* chosen = first_set(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    // A set variable outranks the Windows interface language, even when it names neither Korean
    // nor English.
    if (is_set(chosen)) return language_of(chosen, nullptr, nullptr);
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_KOREAN ? Language::korean : Language::english;
#else
    return language_of(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
#endif
}

std::string user_codeset() {
#ifdef _WIN32
    return "CP" + std::to_string(GetConsoleOutputCP());
#else
    // nl_langinfo reads the process's current locale, so setlocale must come first; it returns
    // null, changing nothing, when the locale is not installed.
    if (std::setlocale(LC_CTYPE, "") != nullptr) return normalized(nl_langinfo(CODESET));
    return normalized(
        codeset_in_name(first_set(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"))));
#endif
}

bool user_encoding_is_cp949() {
    const std::string codeset = user_codeset();
    return codeset == "CP949" || codeset == "EUCKR" || codeset == "UHC";
}

std::string fill_message(const char* text, const std::vector<std::string>& arguments) {
    std::string filled;
    for (const char* at = text; *at != '\0'; ++at) {
        // Each test runs only if the one before held, so nothing past the terminator is read. One
        // digit counts: "{2}" gives 2, "{10}" stays text.
        std::size_t number = at[0] == '{' && at[1] >= '1' && at[1] <= '9' && at[2] == '}'
                                 ? static_cast<std::size_t>(at[1] - '0')
                                 : 0;
        if (number == 0 || number > arguments.size()) {
            filled.push_back(*at);
            continue;
        }
        // Inserted text is not scanned again, so a "{1}" inside an argument stays literal.
        filled.append(arguments[number - 1]);
        // With the loop's own step this passes all three characters of "{N}".
        at += 2;
    }
    return filled;
}

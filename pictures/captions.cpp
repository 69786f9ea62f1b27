// The captions of the pictures and the particles they put after a number.
#include "pictures/captions.h"

#include "pictures/runtime.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace jaryo::dot {

char noted_caption[256];  // CP949: what happened since the last picture, or empty

void set_caption(Picture* picture, const char* caption) {
    copy_text(picture->caption, caption, sizeof picture->caption);
    picture->caption_default = false;
}

void default_caption(Picture* picture, const char* caption) {
    set_caption(picture, caption);
    picture->caption_default = true;
}

void format_caption(Picture* picture, const char* format, ...) {
    std::va_list given;
    va_start(given, format);
    std::vsnprintf(picture->caption, sizeof picture->caption, format, given);
    va_end(given);
    picture->caption_default = false;
}

void note_caption(const char* format, ...) {
    std::size_t length = std::strlen(noted_caption);
    if (length > 0 && length + 2 < sizeof noted_caption) {
        std::memcpy(noted_caption + length, ", ", 3);
        length += 2;
    }
    std::va_list given;
    va_start(given, format);
    std::vsnprintf(noted_caption + length, sizeof noted_caption - length, format, given);
    va_end(given);
}

void note_peek(const void* element, const char* end, const char* item) {
    mark_element(element, Mark::found);
    // CP949 "peek → %s: 꺼내지 않고 %s의 원소만 봅니다"
    note_caption(
        "peek \xa1\xe6 %s: \xb2\xa8\xb3\xbb\xc1\xf6 \xbe\xca\xb0\xed %s\xc0\xc7 \xbf\xf8\xbc\xd2\xb8\xb8 "
        "\xba\xbe\xb4\xcf\xb4\xd9",
        item, end);
}

// A number read aloud ends in its last digit's syllable (일, 이, 삼, ...), or for 0 in 영 or a
// place (십, 백, 천, 만), all of which end in a consonant.
const char* subject_particle(int n) {
    const int last = n < 0 ? -(n % 10) : n % 10;
    return last == 2 || last == 4 || last == 5 || last == 9 ? "\xb0\xa1" : "\xc0\xcc";  // CP949 가, 이
}

// 로 after a vowel and after ㄹ (일, 칠, 팔), 으로 after the other consonants (영, 삼, 육, 십, 백, ...).
const char* toward_particle(int n) {
    const int last = n < 0 ? -(n % 10) : n % 10;
    return last == 0 || last == 3 || last == 6 ? "\xc0\xb8\xb7\xce" : "\xb7\xce";  // CP949 으로, 로
}

}  // namespace jaryo::dot

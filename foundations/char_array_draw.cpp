// The pictures of char_array (see char_array_draw.h).
#include "foundations/char_array_draw.h"

#include <cstring>

using namespace jaryo::dot;

namespace {

void draw_str(Picture* picture, const char* str, int end) {
    format_caption(picture, "문자 배열 str: str[%d]의 NUL에서 출력이 멈춤", end);
    name_mark(picture, Mark::settled, "출력한 문자");
    name_mark(picture, Mark::compared, "멈춘 자리: NUL");
    draw_char_cells(picture, "str", str, 20, end);
}

}  // namespace

void printed(const char* str) {
    // The count of bytes before the first NUL is also that NUL's index: "Data Structure!" has 15
    // characters, so the caption names str[15].
    take_picture(draw_str, str, static_cast<int>(std::strlen(str)));
}

// The pictures of string_pointer_array (see string_pointer_array_draw.h).
#include "foundations/string_pointer_array_draw.h"

using namespace jaryo::dot;

namespace {

constexpr int kPointers = 4;

// What ptrArray held at the print before, or nulls before the first.
const char* printed_before[kPointers];

void draw_pointers(Picture* picture, const char* const* ptrArray, int changed) {
    if (changed < 0) {
        set_caption(picture, "문자열 포인터 배열: 원소마다 문자열 하나를 가리킴");
    } else {
        format_caption(picture, "ptrArray[%d]에 새 문자열의 주소를 넣음: 포인터만 바뀌고 \"%s\"는 그대로",
                       changed, printed_before[changed]);
    }
    name_mark(picture, Mark::added, "바뀐 포인터");
    begin_cells(picture, "ptrArray", 0, Cells::column);
    for (int i = 0; i < kPointers; i++) {
        draw_pointer_cell(picture, &ptrArray[i], ptrArray[i], i == changed ? Mark::added : Mark::none);
    }
    end_cells(picture);
    for (int i = 0; i < kPointers; i++) {
        begin_cells(picture, "", 0, Cells::row);
        hide_cell_indexes(picture);
        draw_cell(picture, ptrArray[i], ptrArray[i], Mark::none);
        end_cells(picture);
    }
}

}  // namespace

void printed(const char* const* ptrArray) {
    int changed = -1;  // one element at most changes between two prints
    for (int i = 0; i < kPointers; i++) {
        if (printed_before[i] != nullptr && printed_before[i] != ptrArray[i]) changed = i;
    }
    take_picture(draw_pointers, ptrArray, changed);
    for (int i = 0; i < kPointers; i++) printed_before[i] = ptrArray[i];
}

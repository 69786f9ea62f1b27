// sales_3d: a three-dimensional sales array walked with one int pointer from its first
// element to its last, over every row and plane boundary, in storage order.
//
// Run it with ./run sales_3d. Its trace begins (the addresses differ from run to run):
//
//    address : 140723019462176 sale  0 =  63
//    address : 140723019462180 sale  1 =  84
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "arrays/sales_picture_draw.h"
#endif

int main() {
    int sale[2][2][4] = {{{63, 84, 140, 130}, {157, 209, 251, 312}},
                         {{59, 80, 130, 135}, {149, 187, 239, 310}}};
    int* p = &sale[0][0][0];

    for (int i = 0; i < 16; i++) {
        std::printf("\n address : %" PRIuPTR " sale %2d = %3d", reinterpret_cast<std::uintptr_t>(p), i, *p);
        JARYO_PICTURE(printed(sale, &p));
        p++;  // one int further on, the last index varying fastest
    }

    std::getchar();
    return 0;
}

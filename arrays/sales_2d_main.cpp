// sales_2d: a two-dimensional sales array walked with one int pointer from its first element
// to its last; the pointer steps from the end of row 0 straight into row 1, because the rows
// lie one after the other in memory.
//
// Run it with ./run sales_2d. Its trace begins (the addresses differ from run to run):
//
//    address : 140723019462208 sale 0 = 63
//    address : 140723019462212 sale 1 = 84
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "arrays/sales_picture_draw.h"
#endif

int main() {
    int sale[2][4] = {{63, 84, 140, 130}, {157, 209, 251, 312}};
    int* p = &sale[0][0];

    for (int i = 0; i < 8; i++) {
        std::printf("\n address : %" PRIuPTR " sale %d = %d", reinterpret_cast<std::uintptr_t>(p), i, *p);
        JARYO_PICTURE(printed(sale, &p));
        p++;  // one int further on, into the next row after the last element of a row
    }

    std::getchar();
    return 0;
}

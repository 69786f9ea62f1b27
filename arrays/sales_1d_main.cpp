// sales_1d: each element of a one-dimensional sales array with its address, reached by
// indexing; consecutive addresses lie one int (4 bytes) apart.
//
// Run it with ./run sales_1d. Its trace begins (the addresses differ from run to run):
//
//    address : 140723019462224 sale[0]= 157
//    address : 140723019462228 sale[1]= 209
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "arrays/sales_picture_draw.h"
#endif

int main() {
    int sale[4] = {157, 209, 251, 312};

    for (int i = 0; i < 4; i++) {
        // An address is printed as the whole unsigned number the pointer converts to.
        std::printf("\n address : %" PRIuPTR " sale[%d]= %d", reinterpret_cast<std::uintptr_t>(&sale[i]), i,
                    sale[i]);
        JARYO_PICTURE(printed(sale, &sale[i]));
    }

    std::getchar();
    return 0;
}

// array_3d: a 2 x 3 x 4 integer array filled with the numbers 1 to 24 in row-major order
// (the last index changes fastest), each element printed with its indexes as it is stored.
//
// Run it with ./run array_3d. Its trace begins:
//
//    array[0][0][0] = 1
//    array[0][0][1] = 2
//    array[0][0][2] = 3
#include <cstdio>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "foundations/array_3d_draw.h"
#endif

int main() {
    int array[2][3][4];
    int value = 1;

    for (int i = 0; i < 2; i++) {
        for (int j = 0; j < 3; j++) {
            for (int k = 0; k < 4; k++) {
                array[i][j][k] = value;
                std::printf("\n array[%d][%d][%d] = %d", i, j, k, array[i][j][k]);
                value++;
            }
            JARYO_PICTURE(row_filled(&array[0][0][0], value));
        }
    }

    std::getchar();
    return 0;
}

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
using namespace jaryo::dot;

// Draws the array as its two slices, each a frame of three rows of four cells; the first
// `filled` elements (in the order of the loops) hold their numbers, the last four of them just
// filled, and the others are not filled yet.
void draw_array(Picture* picture, const int* first, int filled) {
    set_caption(picture, "3차원 배열 array[2][3][4]");
    lay_out_top_down(picture);
    keep_rows_in_order(picture);
    name_mark(picture, Mark::unused, "아직 채우지 않은 원소");
    for (int i = 0; i < 2; i++) {
        char name[32];
        std::snprintf(name, sizeof name, "array[%d]", i);
        begin_group(picture, name);
        for (int j = 0; j < 3; j++) {
            std::snprintf(name, sizeof name, "array[%d][%d]", i, j);
            begin_cells(picture, name, 0, Cells::row);
            for (int k = 0; k < 4; k++) {
                const int n = (i * 3 + j) * 4 + k;  // the place of array[i][j][k] in memory
                if (n < filled) {
                    draw_int_cell(picture, first + n, n >= filled - 4 ? Mark::added : Mark::none);
                } else {
                    draw_cell(picture, first + n, "", Mark::unused);  // not filled: nothing to read
                }
            }
            end_cells(picture);
        }
        end_group(picture);
    }
}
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
            JARYO_PICTURE(take_picture(draw_array, &array[0][0][0], value - 1));
        }
    }

    std::getchar();
    return 0;
}

// The pictures of the sales arrays (arrays/sales_1d_main.cpp, sales_2d_main.cpp and
// sales_3d_main.cpp), for the drawing build only: their ints as rows of cells with the
// addresses the trace prints, and the int pointer that walks them. The three programs include
// it, so it is defined here, inline, for all three.
#pragma once

#include <cstdio>

#include "pictures/dot.h"

namespace jaryo::sales_picture {

// Draws `slices` slices of `rows` rows of `columns` ints from `first` (one row for a
// one-dimensional array, a frame for each slice of a three-dimensional one), each row named
// after its indexes with the address under each cell, and marks the cell at `current` (an
// int of the array) as the one just printed. With `p` not null, the pointer p stands beside
// the array with its arrow to what it points at.
inline void draw_sales(dot::Picture* picture, const int* first, int slices, int rows, int columns,
                       const int* current, int* const* p) {
    const long place = current - first;  // where the element just printed lies, counted in ints
    const long size = static_cast<long>(sizeof(int));
    dot::format_caption(picture, "시작 주소 + %ld × %ld바이트 = %ld바이트 뒤의 원소를 출력했습니다", place,
                        size, place * size);
    dot::lay_out_top_down(picture);
    dot::keep_rows_in_order(picture);
    dot::name_mark(picture, dot::Mark::found, "지금 출력한 원소");
    if (p != nullptr) dot::draw_pointer_box(picture, "p", p, *p, false);
    for (int s = 0; s < slices; s++) {
        char slice[32];
        std::snprintf(slice, sizeof slice, "sale[%d]", s);
        if (slices > 1) dot::begin_group(picture, slice);
        for (int r = 0; r < rows; r++) {
            char row[32];
            if (slices > 1) {
                std::snprintf(row, sizeof row, "sale[%d][%d]", s, r);
            } else if (rows > 1) {
                std::snprintf(row, sizeof row, "sale[%d]", r);
            } else {
                std::snprintf(row, sizeof row, "sale");
            }
            dot::begin_cells(picture, row, 0, dot::Cells::row);
            dot::show_cell_addresses(picture);
            for (int c = 0; c < columns; c++) {
                const int* cell = first + (s * rows + r) * columns + c;
                dot::draw_int_cell(picture, cell, cell == current ? dot::Mark::found : dot::Mark::none);
            }
            dot::end_cells(picture);
        }
        if (slices > 1) dot::end_group(picture);
    }
}

}  // namespace jaryo::sales_picture

// The events of the three programs: the element at `current` has just been printed (from the
// pointer p, which walks the two- and three-dimensional arrays). Each takes the picture
// draw_sales draws of the whole array.
inline void printed(int (&sale)[4], const int* current) {
    jaryo::dot::take_picture(jaryo::sales_picture::draw_sales, &sale[0], 1, 1, 4, current,
                             static_cast<int* const*>(nullptr));
}
inline void printed(int (&sale)[2][4], int* const* p) {
    jaryo::dot::take_picture(jaryo::sales_picture::draw_sales, &sale[0][0], 1, 2, 4,
                             static_cast<const int*>(*p), p);
}
inline void printed(int (&sale)[2][2][4], int* const* p) {
    jaryo::dot::take_picture(jaryo::sales_picture::draw_sales, &sale[0][0][0], 2, 2, 4,
                             static_cast<const int*>(*p), p);
}

// The sample weighted graph and the printing of lengths (see weight_matrix.h).
#include "graphs/weight_matrix.h"
#include "pictures/picture.h"

#include <cstdio>
#ifdef JARYO_DRAWING
#include "graphs/weight_matrix_draw.h"
#endif

namespace jaryo::weight_matrix {

int weight[MAX_VERTICES][MAX_VERTICES] = {
    {0, 10, 5, INF, INF},   // from A
    {INF, 0, 2, 1, INF},    // from B
    {INF, 3, 0, 9, 2},      // from C
    {INF, INF, INF, 0, 4},  // from D
    {7, INF, INF, 6, 0},    // from E
};

void print_length(int length) {
    if (length == INF) {
        std::printf("%4c", '*');
    } else {
        std::printf("%4d", length);
    }
}

void print_lengths(const int (&row)[MAX_VERTICES]) {
    for (int length : row) print_length(length);
}

void print_weight_matrix() {
    std::printf("\n ********** 가중치 인접 행렬 **********\n\n");
    for (const auto& row : weight) {
        print_lengths(row);
        std::printf("\n\n");
    }
    JARYO_PICTURE(printed(weight));
}

}  // namespace jaryo::weight_matrix

// Floyd's shortest paths, pass by pass (see floyd.h).
#include "graphs/floyd.h"
#include "pictures/picture.h"

#include <cstdio>
#ifdef JARYO_DRAWING
#include "graphs/floyd_draw.h"
#endif

namespace jaryo::floyd {

using namespace jaryo::weight_matrix;

int A[MAX_VERTICES][MAX_VERTICES];

void floyd(int n) {
    int stage = -1;
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) A[i][j] = weight[i][j];
    }
    print_stage_matrix(stage);
    for (int k = 0; k < n; k++) {
        // In place: later cells of this pass already see the cells changed before them.
        for (int i = 0; i < n; i++) {
            for (int j = 0; j < n; j++) {
                if (A[i][k] + A[k][j] < A[i][j]) {
                    A[i][j] = A[i][k] + A[k][j];  // through k is shorter
                    JARYO_PICTURE(shortened(i, j));
                }
            }
        }
        stage++;
        print_stage_matrix(stage);
    }
}

void print_stage_matrix(int k) {
    std::printf("\n A%d : ", k);
    for (const auto& row : A) {
        std::printf("\t");
        print_lengths(row);
        std::printf("\n\n");
    }
    JARYO_PICTURE(printed(k));
}

}  // namespace jaryo::floyd

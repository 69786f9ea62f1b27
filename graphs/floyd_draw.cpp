// The pictures of Floyd's shortest paths (see floyd_draw.h).
#include "graphs/floyd_draw.h"

#include <cstdio>

#include "graphs/vertices.h"
#include "graphs/weight_matrix_draw.h"

namespace jaryo::floyd {

using namespace jaryo::dot;
using namespace jaryo::vertices;
using namespace jaryo::weight_matrix;

namespace {

int shortened_count() {
    int count = 0;
    for (const auto& row : A) {
        // The loop variable must be a reference: marks are looked up by address, and a copied int
        // would not be the marked cell of A.
        for (const int& length : row) count += mark_of(&length) == Mark::added ? 1 : 0;
    }
    return count;
}

}  // namespace

void draw_floyd_pass(Picture* picture, int k) {
    char caption[256];
    // Before the first pass k is -1, which names no vertex, so this branch uses no letter and adds
    // no legend.
    if (k < 0) {
        std::snprintf(caption, sizeof caption, "A-1: 거쳐 가는 정점 없이, 가중치 그대로");
    } else {
        // After the pass through A the count is 2: E to B becomes 17 and E to C becomes 12.
        const int shortened = shortened_count();
        const char via = vertex_letter(k);
        if (shortened == 0) {
            std::snprintf(caption, sizeof caption, "A%d: %c를 거쳐 가도 줄어드는 거리가 없음", k, via);
        } else {
            std::snprintf(caption, sizeof caption, "A%d: %c를 거쳐 가는 경로로 거리 %d개가 줄어듦", k, via,
                          shortened);
        }
        char compared[64];
        std::snprintf(compared, sizeof compared, "%c의 행과 열 (거쳐 가는 길이)", via);
        name_mark(picture, Mark::compared, compared);
        name_mark(picture, Mark::added, "줄어든 거리");
    }
    set_caption(picture, caption);
    draw_infinity_note(picture);
    char name[16];
    // With k at -1 this gives A-1, the same label print_stage_matrix prints.
    std::snprintf(name, sizeof name, "A%d", k);
    draw_length_grid(picture, name, A, k);
}

void shortened(int i, int j) {
    mark_element(&A[i][j], Mark::added);
}

void printed(int k) {
    take_picture(draw_floyd_pass, k);
}

}  // namespace jaryo::floyd

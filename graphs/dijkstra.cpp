// Dijkstra's shortest paths, stage by stage (see dijkstra.h).
#include "graphs/dijkstra.h"

#include <climits>
#include <cstdio>

#include "graphs/vertices.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "graphs/dijkstra_draw.h"
#endif

namespace jaryo::dijkstra {

using namespace jaryo::vertices;
using namespace jaryo::weight_matrix;

int distance[MAX_VERTICES];
int settled[MAX_VERTICES];

void dijkstra(int start, int n) {
    for (int i = 0; i < n; i++) {
        distance[i] = weight[start][i];  // the direct edges are the first paths known
        settled[i] = 0;
    }
    settled[start] = 1;
    distance[start] = 0;
    int stage = print_stage(0);
    for (int added = 0; added < n - 1; added++) {
        int u = next_vertex(n);
        settled[u] = 1;
        JARYO_PICTURE(chosen(u));
        for (int w = 0; w < n; w++) {
            if (settled[w] == 0 && distance[u] + weight[u][w] < distance[w]) {
                distance[w] = distance[u] + weight[u][w];  // the path through u is shorter
                JARYO_PICTURE(shortened(w));
            }
        }
        stage = print_stage(stage);
    }
}

int next_vertex(int n) {
    int min = INT_MAX;
    int min_pos = -1;
    for (int i = 0; i < n; i++) {
        if (distance[i] < min && settled[i] == 0) {
            min = distance[i];
            min_pos = i;
        }
    }
    return min_pos;
}

namespace {

// What closes S on the line of `stage`: fewer tabs as S grows longer, so that the distances
// of the stages stand roughly in one column.
const char* closing_piece(int stage) {
    if (stage < 1) return " } \t\t\t";
    if (stage <= 3) return " } \t\t";
    return " } \t";
}

}  // namespace

int print_stage(int stage) {
    std::printf("\n %3d 단계 : S={", stage);
    for (int i = 0; i < MAX_VERTICES; i++) {
        if (settled[i] == 1) std::printf("%3c", vertex_letter(i));
    }
    std::printf("%s", closing_piece(stage));
    std::printf(" distance :[ ");
    print_lengths(distance);
    std::printf("%4c", ']');
    JARYO_PICTURE(printed(stage));
    return stage + 1;
}

}  // namespace jaryo::dijkstra

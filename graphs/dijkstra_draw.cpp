// The pictures of Dijkstra's shortest paths (see dijkstra_draw.h).
#include "graphs/dijkstra_draw.h"

#include <climits>
#include <cstdio>

#include "graphs/vertices.h"

namespace jaryo::dijkstra {

using namespace jaryo::dot;
using namespace jaryo::vertices;
using namespace jaryo::weight_matrix;

void draw_stage(Picture* picture) {
    set_caption(picture, "다익스트라 최단 경로: 거리");
    name_mark(picture, Mark::settled, "S에 든 정점");
    name_mark(picture, Mark::compared, "줄어든 거리");
    for (int i = 0; i < MAX_VERTICES; i++) {
        if (settled[i] == 1 && mark_of(&distance[i]) == Mark::none) mark_element(&distance[i], Mark::settled);
    }
    draw_length_cells(picture, "distance", distance);
}

}  // namespace jaryo::dijkstra

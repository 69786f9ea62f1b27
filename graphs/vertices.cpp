// The checks every graph of this folder makes before it grows (see vertices.h).
#include "graphs/vertices.h"

#include <cstdio>

namespace jaryo::vertices {

bool has_room_for_vertex(int n, int max_vertices) {
    if (n + 1 > max_vertices) {
        std::printf("\n 그래프 정점의 개수를 초과하였습니다!");
        return false;
    }
    return true;
}

bool are_vertices(int n, int u, int v) {
    // A negative number is no vertex either: it would index before the graph's first row.
    if (u < 0 || v < 0 || u >= n || v >= n) {
        std::printf("\n 그래프에 없는 정점입니다!");
        return false;
    }
    return true;
}

}  // namespace jaryo::vertices

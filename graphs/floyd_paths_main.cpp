// floyd_paths: the weight matrix of the directed graph of dijkstra_paths, and then Floyd's
// shortest paths between every pair of vertices: the table of lengths as it stands before
// the first pass and after the pass through each vertex in turn (A0 to A4).
//
// Run it with ./run floyd_paths. Its trace begins:
//
//    ********** 가중치 인접 행렬 **********
//
//      0  10   5   *   *
#include <cstdio>

#include "graphs/floyd.h"
#include "graphs/weight_matrix.h"

using namespace jaryo::floyd;
using namespace jaryo::weight_matrix;

int main() {
    print_weight_matrix();
    std::printf("\n ********* 플로이드 최단 경로 구하기 *********\n\n");
    floyd(MAX_VERTICES);
    std::getchar();
    return 0;
}

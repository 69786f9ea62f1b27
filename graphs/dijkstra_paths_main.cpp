// dijkstra_paths: the weight matrix of a directed graph of five vertices, A to E, and then
// Dijkstra's shortest paths from A, one line a stage: the set S of vertices whose distance
// is final and the distances found so far ('*' for no path yet).
//
// Run it with ./run dijkstra_paths. Its trace begins:
//
//    ********** 가중치 인접 행렬 **********
//
//      0  10   5   *   *
#include <cstdio>

#include "graphs/dijkstra.h"
#include "graphs/weight_matrix.h"

using namespace jaryo::dijkstra;
using namespace jaryo::weight_matrix;

int main() {
    print_weight_matrix();
    std::printf("\n ********** 다익스트라 최단 경로 구하기 **********\n\n");
    dijkstra(0, MAX_VERTICES);
    std::getchar();
    return 0;
}

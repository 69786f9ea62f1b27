// graph_dfs: the sample graph G9 of seven vertices as adjacency lists, and a depth-first
// search from A that keeps the vertices to come back to on a linked stack instead of
// recursing, printing each vertex when it is first reached.
//
// Run it with ./run graph_dfs. Its trace begins (each list after two tabs):
//
//    G9의 인접 리스트
//                  정점A의 인접 리스트 -> B -> C
//                  정점B의 인접 리스트 -> A -> D -> E
// and it ends:
//   ///////////////
//
//   깊이 우선 탐색 >>  A B D G E C F
#include <cstdio>

#include "graphs/adjacency_list.h"
#include "graphs/depth_first_search.h"
#include "graphs/sample_g9.h"

using namespace jaryo::adjacency_list;
using namespace jaryo::depth_first_search;
using namespace jaryo::sample_g9;

int main() {
    ListGraph* G9 = new_g9();
    std::printf("\n G9의 인접 리스트 ");
    print_adj_lists(G9, Heading::joined);

    std::printf("\n\n///////////////\n\n깊이 우선 탐색 >> ");
    depth_first_search(G9, 0);
    std::getchar();
    return 0;
}

// graph_bfs: the sample graph G9 of seven vertices as adjacency lists, and a breadth-first
// search from A through a linked queue, printing each vertex when it is first reached.
//
// Run it with ./run graph_bfs. Its trace begins (each list after two tabs):
//
//    G9의 인접 리스트
//                  정점 A의 인접 리스트 -> B -> C
//                  정점 B의 인접 리스트 -> A -> D -> E
// and it ends:
//   ///////////////
//
//   너비 우선 탐색 >>  A B C D E G F
//    Linked Queue is empty!
#include <cstdio>

#include "graphs/adjacency_list.h"
#include "graphs/breadth_first_search.h"
#include "graphs/sample_g9.h"

using namespace jaryo::adjacency_list;
using namespace jaryo::breadth_first_search;
using namespace jaryo::sample_g9;

int main() {
    ListGraph* G9 = new_g9();
    std::printf("\n G9의 인접 리스트 ");
    print_adj_lists(G9, Heading::spaced);

    std::printf("\n\n///////////////\n\n너비 우선 탐색 >> ");
    breadth_first_search(G9, 0);
    std::getchar();
    return 0;
}

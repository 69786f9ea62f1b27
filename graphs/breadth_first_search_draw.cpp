// The pictures of the breadth-first search (see breadth_first_search_draw.h).
#include "graphs/breadth_first_search_draw.h"

#include <cstdio>

#include "graphs/vertices.h"
#include "queues/linked_queue.h"

namespace jaryo::breadth_first_search {

using namespace jaryo::dot;
using namespace jaryo::adjacency_list;
using namespace jaryo::linked_queue;
using namespace jaryo::vertices;

void draw_search(Picture* picture, const ListGraph* graph, const LinkedQueue<int>* Q) {
    draw_adj_lists(picture, graph);
    set_caption(picture, "너비 우선 탐색: 인접 리스트와 큐");
    draw_queue_nodes(picture, Q);
}

}  // namespace jaryo::breadth_first_search

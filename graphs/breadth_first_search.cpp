// Breadth-first search with a linked queue (see breadth_first_search.h).
#include "graphs/breadth_first_search.h"

#include <cstdio>

#include "graphs/vertices.h"
#include "pictures/picture.h"
#include "queues/linked_queue.h"
#ifdef JARYO_DRAWING
#include "graphs/breadth_first_search_draw.h"
#endif

namespace jaryo::breadth_first_search {

using namespace jaryo::adjacency_list;
using namespace jaryo::linked_queue;
using namespace jaryo::vertices;

// Spreads out from the start in order of distance in edges, because the queue hands vertices back
// in the order they were reached. If the list of A holds C and then B, the walk prints A C B
// before anything found through C.
void breadth_first_search(ListGraph* graph, int v) {
    LinkedQueue<int>* Q =
        create_queue<int>(kEmptyQueueOnOwnLine);  // the vertex numbers, in the order reached
    graph->visited[v] = 1;
    std::printf(" %c", vertex_letter(v));
    enqueue(Q, v);
    JARYO_PICTURE(reached(graph, Q, v, v));
    while (is_queue_empty(Q) == 0) {
        v = dequeue(Q);
        for (const GraphNode* w = graph->adj_list[v]; w != nullptr; w = w->link) {
            if (graph->visited[w->vertex] == 0) {
                // Marked when queued, not when taken out: a vertex listed by two others could
                // otherwise be queued and printed twice.
                graph->visited[w->vertex] = 1;
                std::printf(" %c", vertex_letter(w->vertex));
                enqueue(Q, w->vertex);
                JARYO_PICTURE(reached(graph, Q, w->vertex, v));
            }
        }
    }
}

}  // namespace jaryo::breadth_first_search

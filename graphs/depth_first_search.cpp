// Depth-first search with a linked stack (see depth_first_search.h).
#include "graphs/depth_first_search.h"

#include <cstdio>

#include "graphs/vertices.h"
#include "pictures/picture.h"
#include "stacks/linked_stack.h"
#ifdef JARYO_DRAWING
#include "graphs/depth_first_search_draw.h"
#endif

namespace jaryo::depth_first_search {

using namespace jaryo::adjacency_list;
using namespace jaryo::linked_stack;
using namespace jaryo::vertices;

void depth_first_search(ListGraph* graph, int v) {
    using Stack = LinkedStack<int>;  // the vertex numbers still to come back to
    Stack::top = nullptr;
    Stack::push(v);
    graph->visited[v] = 1;
    std::printf(" %c", vertex_letter(v));
    JARYO_PICTURE(reached(graph, v, v));
    while (Stack::is_stack_empty() == 0) {
        const GraphNode* w = graph->adj_list[v];
        while (w != nullptr) {
            if (graph->visited[w->vertex] == 0) {
                Stack::push(w->vertex);
                graph->visited[w->vertex] = 1;
                std::printf(" %c", vertex_letter(w->vertex));
                JARYO_PICTURE(reached(graph, w->vertex, v));
                v = w->vertex;
                w = graph->adj_list[v];  // the scan starts over at the head of the new vertex's list
            } else {
                w = w->link;
            }
        }
        v = Stack::pop();  // back to the vertex on top: the one just reached, or the one below it
    }
}

}  // namespace jaryo::depth_first_search

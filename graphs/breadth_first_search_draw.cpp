// The pictures of the breadth-first search (see breadth_first_search_draw.h).
#include "graphs/breadth_first_search_draw.h"

#include <cstdio>

#include "graphs/adjacency_list_draw.h"
#include "graphs/vertices.h"
#include "queues/linked_queue.h"

namespace jaryo::breadth_first_search {

using namespace jaryo::dot;
using namespace jaryo::adjacency_list;
using namespace jaryo::linked_queue;
using namespace jaryo::vertices;

namespace {

// Turns each step of the breadth-first search into a picture. reached marks the list head of the
// new vertex, and draw_search finds the vertex again through that mark, works out every state from
// the queue and the visited marks, and draws graph, lists and queue. This view lasts between
// pictures because visit numbers and parents build up one step at a time.
SearchView view;

bool in_queue(const LinkedQueue<int>* Q, int v) {
    for (const QueueNode<int>* p = Q->front; p != nullptr; p = p->link) {
        if (p->data == v) return true;
    }
    return false;
}

void write_caption(Picture* picture, int reached, int from) {
    char caption[256];
    const char letter = vertex_letter(reached);
    if (from == reached) {
        std::snprintf(caption, sizeof caption, "너비 우선 탐색 시작: %c 방문, 큐에 %c 삽입", letter, letter);
    } else {
        std::snprintf(caption, sizeof caption,
                      "큐에서 꺼낸 %c의 인접 리스트에서 아직 방문하지 않은 %c 방문, 큐에 %c 삽입",
                      vertex_letter(from), letter, letter);
    }
    set_caption(picture, caption);
}

}  // namespace

void draw_search(Picture* picture, const ListGraph* graph, const LinkedQueue<int>* Q, int from) {
    const int reached = note_visit(&view, graph, from);
    if (reached < 0) return;
    for (int v = 0; v < graph->n; v++) {
        // The order of the tests matters: the vertex just reached is already queued and visited,
        // so it must be tested first to come out as found. A vertex taken from the queue is
        // settled even while its list is still being scanned.
        view.state[v] = v == reached             ? Mark::found
                        : in_queue(Q, v)         ? Mark::waiting
                        : graph->visited[v] == 1 ? Mark::settled
                                                 : Mark::none;
    }
    write_caption(picture, reached, from);
    draw_search_graph(picture, graph, &view, "큐");
    draw_pointer(picture, "front", Q->front);
    for (const QueueNode<int>* p = Q->front; p != nullptr; p = p->link) {
        draw_node(picture, p, element_text(vertex_letter(p->data)).text, p->link);
    }
    draw_pointer(picture, "rear", Q->rear);
}

void reached(const ListGraph* graph, const LinkedQueue<int>* Q, int vertex, int from) {
    // Must come before the picture, since note_visit looks for this mark and draw_search draws
    // nothing without it.
    mark_element(&graph->adj_list[vertex], Mark::found);
    take_picture(draw_search, graph, Q, from);
}

}  // namespace jaryo::breadth_first_search

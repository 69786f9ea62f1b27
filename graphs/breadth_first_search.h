// Breadth-first search of an adjacency-list graph: the vertices reached wait in a linked
// queue of vertex numbers until their own lists are scanned.
#pragma once

#include <cstdio>

#include "graphs/adjacency_list.h"
#include "graphs/vertices.h"
#include "queues/linked_queue.h"

namespace jaryo::breadth_first_search {

// Walks `graph` from vertex `v`, printing " %c" with each vertex's letter when the walk first
// reaches it: each vertex taken from the queue has the unvisited entries of its list, from
// the first, marked, printed and queued. The walk ends when the queue's emptiness test finds
// it empty and prints "\n Linked Queue is empty! \n". The `visited` marks must all be 0
// beforehand; every vertex reached is left marked 1. Every queued node is dequeued and
// freed; the queue header is never freed.
template <adjacency_list::ListVariant V>
void breadth_first_search(adjacency_list::ListGraph<V>* graph, int v) {
    static_assert(V.marks_visits, "a search needs a graph with visited marks");
    // The vertex numbers, in the order reached.
    using Queue = linked_queue::LinkedQueue<int, linked_queue::kEmptyQueueOnOwnLine>;
    Queue* Q = linked_queue::create_queue<Queue>();
    graph->visited[v] = 1;
    std::printf(" %c", vertices::vertex_letter(v));
    enqueue(Q, v);
    while (is_queue_empty(Q) == 0) {
        v = dequeue(Q);
        for (adjacency_list::GraphNode* w = graph->adj_list[v]; w != nullptr; w = w->link) {
            if (graph->visited[w->vertex] == 0) {
                graph->visited[w->vertex] = 1;
                std::printf(" %c", vertices::vertex_letter(w->vertex));
                enqueue(Q, w->vertex);
            }
        }
    }
}

}  // namespace jaryo::breadth_first_search

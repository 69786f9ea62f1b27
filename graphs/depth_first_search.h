// Depth-first search of an adjacency-list graph without recursion: the vertices wait on the
// program's linked stack of vertex numbers.
#pragma once

#include <cstdio>

#include "graphs/adjacency_list.h"
#include "graphs/vertices.h"
#include "stacks/linked_stack.h"

namespace jaryo::depth_first_search {

// Walks `graph` from vertex `v`, printing " %c" with each vertex's letter when the walk first
// reaches it. Each vertex reached is pushed, marked and printed, and the scan starts over at
// the head of its list; a list with nothing new left pops the stack, and the scan goes on in
// the list of the vertex that pop returns. The walk ends when pop empties the stack, which
// can be before every vertex reachable from `v` has been printed. The `visited` marks must
// all be 0 beforehand; every vertex reached is left marked 1. Every node pushed is popped
// and freed.
template <adjacency_list::ListVariant V>
void depth_first_search(adjacency_list::ListGraph<V>* graph, int v) {
    static_assert(V.marks_visits, "a search needs a graph with visited marks");
    using Stack = linked_stack::LinkedStack<int>;  // the vertex numbers still to come back to
    Stack::top = nullptr;
    Stack::push(v);
    graph->visited[v] = 1;
    std::printf(" %c", vertices::vertex_letter(v));
    while (Stack::is_stack_empty() == 0) {
        adjacency_list::GraphNode* w = graph->adj_list[v];
        while (w != nullptr) {
            if (graph->visited[w->vertex] == 0) {
                Stack::push(w->vertex);
                graph->visited[w->vertex] = 1;
                std::printf(" %c", vertices::vertex_letter(w->vertex));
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

// The pictures of the adjacency list (graphs/adjacency_list.h), for the drawing build only.
#pragma once

#include "graphs/adjacency_list.h"
#include "pictures/dot.h"

namespace jaryo::adjacency_list {

// Draws the heads of the n vertices' lists as a column of pointer cells from A down, each with
// its chain of entries, the letter of the neighbour in each.
void draw_adj_lists(dot::Picture* picture, const ListGraph* graph);

// What a search's pictures know of its vertices, kept from picture to picture.
struct SearchView {
    dot::Mark state[MAX_VERTICES];  // none: not reached; compared: waiting on the stack or queue;
                                    // found: just reached; settled: done with
    int order[MAX_VERTICES];        // the number of its visit from 1; 0: not reached
    int parent[MAX_VERTICES];       // the vertex it was reached from; -1: the start or not reached
    int visits;                     // the vertices reached so far
    int reached;                    // the one just reached
};

// Notes in `view` the vertex whose head a search has just marked found, reached from `from`
// (itself for the start, which begins a new search), and returns its number; -1 when none
// is marked. The states are left for the search to set.
int note_visit(SearchView* view, const ListGraph* graph, int from);

// Draws a search's picture: the graph itself, each vertex a circle by its letter coloured by
// its state with the number of its visit under it, each edge a line, the edges of the search
// tree (from a vertex to the one reached from it) marked settled; then the head column and its
// lists, each head in its vertex's colour. `waiting` names what holds the waiting vertices
// ("스택", "큐") in the legend.
void draw_search_graph(dot::Picture* picture, const ListGraph* graph, const SearchView* view,
                       const char* waiting);

// The event of the print: the graph's lists have just been printed. A graph of no vertex
// takes no picture; any other the one draw_adj_lists draws.
void printed(const ListGraph* graph);

}  // namespace jaryo::adjacency_list

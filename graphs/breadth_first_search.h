// Breadth-first search of an adjacency-list graph: the vertices reached wait in a linked
// queue of vertex numbers until their own lists are scanned.
#pragma once

#include "graphs/adjacency_list.h"
#include "queues/linked_queue.h"

namespace jaryo::breadth_first_search {

// Walks `graph` from vertex `v`, printing " %c" with each vertex's letter when the walk first
// reaches it: each vertex taken from the queue has the unvisited entries of its list, from
// the first, marked, printed and queued. The walk ends when the queue's emptiness test finds
// it empty and prints "\n Linked Queue is empty! \n". The `visited` marks must all be 0
// beforehand; every vertex reached is left marked 1. Every queued node is dequeued and
// freed; the queue header is never freed.
void breadth_first_search(adjacency_list::ListGraph* graph, int v);

}  // namespace jaryo::breadth_first_search

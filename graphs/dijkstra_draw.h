// The pictures of Dijkstra's shortest paths (graphs/dijkstra.h), for the drawing build only.
#pragma once

#include "graphs/dijkstra.h"
#include "pictures/dot.h"

namespace jaryo::dijkstra {

// Draws the stage just printed: the weighted graph, the vertices of S shaded and the one this
// stage chose marked found, each vertex with its distance; the edges from the chosen vertex
// that shortened a distance marked added; and under it the distance row by vertex letter,
// the distances of S shaded and those just shortened marked added.
void draw_stage(dot::Picture* picture);

// The event of a stage that chose vertex u, now in S: marked found for the stage's picture.
void chosen(int u);

// The event of a stage that found the path to w through the chosen vertex shorter:
// distance[w] is marked added for the stage's picture.
void shortened(int w);

// The event of print_stage: the stage `stage` has just been printed; takes its picture.
void printed(int stage);

}  // namespace jaryo::dijkstra

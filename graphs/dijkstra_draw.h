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

}  // namespace jaryo::dijkstra

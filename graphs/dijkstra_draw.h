// The pictures of Dijkstra's shortest paths (graphs/dijkstra.h), for the drawing build only.
#pragma once

#include "graphs/dijkstra.h"
#include "pictures/dot.h"

namespace jaryo::dijkstra {

// Draws the distances of the stage just printed, those of the vertices in S shaded and those
// the stage has just shortened marked.
void draw_stage(dot::Picture* picture);

}  // namespace jaryo::dijkstra

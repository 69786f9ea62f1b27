// The pictures of Floyd's shortest paths (graphs/floyd.h), for the drawing build only.
#pragma once

#include "graphs/floyd.h"
#include "pictures/dot.h"

namespace jaryo::floyd {

// Draws A as it stands after the pass through vertex k (before the first pass for k = -1),
// as the trace's Ak: row k and column k, the lengths the pass adds up, marked compared, and
// the lengths it has just shortened marked added.
void draw_floyd_pass(dot::Picture* picture, int k);

// The event of a pass that found the path from i to j through its vertex shorter: A[i][j] is
// marked added for the pass's picture.
void shortened(int i, int j);

// The event of print_stage_matrix: A has just been printed as the trace's Ak; takes its
// picture.
void printed(int k);

}  // namespace jaryo::floyd

// How the shapes of a picture stand: its direction, a row of nodes, shapes side by side and
// in frames.
// Part of the picture runtime; pictures/dot.h gathers its parts.
#pragma once

#include "pictures/picture_files.h"

namespace jaryo::dot {

// Lays the picture out from top to bottom (trees, columns) instead of from left to right.
void lay_out_top_down(Picture* picture);

// Stands the nodes of this picture (a list, a queue) in one horizontal row in the order of their
// links, so that no node climbs above the one before it; a link back to an earlier node runs
// below the row, and a node just removed stays where it was in the row. For a picture laid out
// from the left with one chain of nodes; call it before drawing them.
void keep_nodes_in_one_row(Picture* picture);

// The shapes drawn between begin_same_rank and end_same_rank stand side by side (in a picture
// laid out from the top; one above the other in one laid out from the left).
void begin_same_rank(Picture* picture);
void end_same_rank(Picture* picture);

// The shapes drawn between begin_group and end_group stand in a frame named `label` (a slice
// of a 3-D array, the fields of a record, a call's frame).
void begin_group(Picture* picture, const char* label);
void end_group(Picture* picture);

}  // namespace jaryo::dot

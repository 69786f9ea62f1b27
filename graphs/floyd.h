// Floyd's shortest paths between every pair of vertices of the weight matrix, the table of
// lengths printed before the first pass and after each pass through an intermediate vertex.
#pragma once

#include "graphs/weight_matrix.h"

namespace jaryo::floyd {

using weight_matrix::MAX_VERTICES;

// A[i][j]: the shortest length from i to j found so far.
extern int A[MAX_VERTICES][MAX_VERTICES];

// Copies the weights of vertices 0 to n - 1 (n at most MAX_VERTICES) into A, prints it as
// A-1, then makes one pass per intermediate vertex k from 0 to n - 1, printing A as Ak after
// each.
void floyd(int n);

// Prints the whole of A under the label "A" followed by k, one row after another.
void print_stage_matrix(int k);

}  // namespace jaryo::floyd

// The weighted directed graph of five vertices, A to E, on which both shortest-path programs
// work, and the way they print a length: a number in four columns, or '*' for no path.
#pragma once

namespace jaryo::weight_matrix {

// The number of vertices, and so the size of every length table of the two programs.
constexpr int MAX_VERTICES = 5;

// The weight that stands for a missing edge. It is an ordinary int: sums with it are formed
// and compared like any other, which is right while every real path stays below it.
constexpr int INF = 10000;

// weight[u][v] is the length of the edge from u to v: 0 on the diagonal, INF where there is
// no edge. It holds the sample graph; the programs never change it.
extern int weight[MAX_VERTICES][MAX_VERTICES];

// Prints one length with "%4d", or '*' with "%4c" when it equals INF.
void print_length(int length);

// Prints the MAX_VERTICES lengths of `row` one after the other, each as print_length does.
void print_lengths(const int (&row)[MAX_VERTICES]);

// Prints the heading "가중치 인접 행렬" between two rules of asterisks and then the weight
// matrix, each row followed by two line breaks.
void print_weight_matrix();

}  // namespace jaryo::weight_matrix

// Vertices as every graph of this folder numbers them: 0, 1, 2, ... in the order they were
// inserted, printed as the letters A, B, C, ..., and checked before a graph grows.
#pragma once

namespace jaryo::vertices {

// The letter that stands for vertex `v`: 'A' for 0, 'B' for 1, and so on.
inline char vertex_letter(int v) {
    return static_cast<char>('A' + v);
}

// Returns true when a graph of `n` vertices may take one more under its limit of
// `max_vertices`; otherwise prints "\n 그래프 정점의 개수를 초과하였습니다!" and returns false.
bool has_room_for_vertex(int n, int max_vertices);

// Returns true when `u` and `v` are both vertices of a graph of `n` vertices, numbered 0 to
// n - 1; otherwise prints "\n 그래프에 없는 정점입니다!" once and returns false.
bool are_vertices(int n, int u, int v);

}  // namespace jaryo::vertices

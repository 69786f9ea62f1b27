// The pictures of the graphs: the adjacency lists with the vertices a search has visited, and
// Floyd's matrix with the lengths a pass has shortened.
#include <cstdlib>
#include <string>
#include <vector>

#include "common/allocate.h"
#include "graphs/adjacency_list.h"
#include "graphs/adjacency_matrix.h"
#include "graphs/breadth_first_search.h"
#include "graphs/floyd.h"
#include "pictures/picture_test.h"
#include "testing/program_test.h"

namespace {

using jaryo::allocate_record;
using namespace jaryo::adjacency_list;
using jaryo::test::capture_output;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::same_bytes;

TEST(GraphPictures, BreadthFirstSearchShadesTheVisitedHeadsAndMarksTheOneJustReached) {
    ListGraph* graph = allocate_record<ListGraph>();
    init_graph(graph, 10);
    for (int v = 0; v < 3; v++) insert_vertex(graph, v);
    const int edges[][2] = {{0, 1}, {0, 2}, {1, 0}, {2, 0}};  // A joined with B and with C
    for (const auto& edge : edges) insert_edge(graph, edge[0], edge[1]);

    std::vector<PictureText> pictures;
    capture_output([&] {
        pictures = pictures_taken_by([&] { jaryo::breadth_first_search::breadth_first_search(graph, 0); });
    });
    ASSERT_EQ(pictures.size(), 3u);  // A, then C and B from A's list, newest entry first
    // The column reads from the top; C's number has just joined the queue, A's has left it.
    EXPECT_TRUE(
        same_bytes("adj_list[2] -> A found\nadj_list[1] -> A\nadj_list[0] -> C settled\n"
                   "C\nC.link -> B\nB\nB.link NULL\nA\nA.link NULL\nA\nA.link NULL\n"
                   "front -> 2\n2 added\n2.link NULL\nrear -> 2\n0 removed\n0.link NULL\n"
                   "legend 방금 방문, 삽입, 삭제, 방문함\n",
                   pictures[1].lines));
}

// Beside the table, the graph itself: an undirected graph (a symmetric matrix) draws each edge
// once as a line, a directed one draws an arrow for each entry.
TEST(GraphPictures, TheMatrixDrawsItsGraphBesideTheTable) {
    namespace matrix = jaryo::adjacency_matrix;
    matrix::MatrixGraph* graph = allocate_record<matrix::MatrixGraph>();
    matrix::init_graph(graph);
    for (int v = 0; v < 3; v++) matrix::insert_vertex(graph, v);
    const int edges[][2] = {{0, 1}, {1, 0}, {1, 2}, {2, 1}};  // A - B - C
    for (const auto& edge : edges) matrix::insert_edge(graph, edge[0], edge[1]);
    const std::string table =
        "A[0] 0\nA[1] 1\nA[2] 0\nB[0] 1\nB[1] 0\nB[2] 1\n"
        "C[0] 0\nC[1] 1\nC[2] 0\n";  // a 1 is an edge by itself: no colour of the palette means "edge"
    std::vector<PictureText> pictures;
    capture_output([&] { pictures = pictures_taken_by([&] { matrix::print_adj_matrix(graph); }); });
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(same_bytes("group 그래프\nA\nA -- B\nB\nB -- C\nC\n" + table, pictures[0].lines));

    graph->adj_matrix[2][1] = 0;  // C no longer leads back to B
    capture_output([&] { pictures = pictures_taken_by([&] { matrix::print_adj_matrix(graph); }); });
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_NE(pictures[0].lines.find("group 그래프\nA\nA -> B\nB\nB -> A\nB -> C\nC\n"), std::string::npos);
    std::free(graph);
}

TEST(GraphPictures, FloydMarksTheLengthsEachPassShortens) {
    std::vector<PictureText> pictures;
    capture_output([&] { pictures = pictures_taken_by([&] { jaryo::floyd::floyd(5); }); });
    ASSERT_EQ(pictures.size(), 6u);  // A-1 and one matrix per intermediate vertex
    EXPECT_NE(pictures[0].lines.find("A[0][3] *\n"), std::string::npos);
    EXPECT_EQ(pictures[0].lines.find("compared"), std::string::npos);
    // Through A, E reaches B in 7 + 10 and C in 7 + 5.
    EXPECT_NE(pictures[1].lines.find("A[4][1] 17 compared\nA[4][2] 12 compared\nA[4][3] 6\n"),
              std::string::npos);
}

}  // namespace

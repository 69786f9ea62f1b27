// The pictures of the graphs: the adjacency lists with the vertices a search has visited, the
// matrix beside its graph, Dijkstra's stages on the weighted graph and Floyd's passes.
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/allocate.h"
#include "graphs/adjacency_list.h"
#include "graphs/adjacency_matrix.h"
#include "graphs/breadth_first_search.h"
#include "graphs/depth_first_search.h"
#include "graphs/dijkstra.h"
#include "graphs/floyd.h"
#include "graphs/sample_g9.h"
#include "pictures/picture_test.h"
#include "testing/program_test.h"

namespace {

using jaryo::allocate_record;
using namespace jaryo::adjacency_list;
using jaryo::dot::Picture;
using jaryo::test::capture_output;
using jaryo::test::picture_of;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::same_bytes;

// The number of edges a picture draws thick (marked): a search's tree, a stage's relaxed edges.
int marked_edge_count(const std::string& dot) {
    int count = 0;
    for (std::size_t at = dot.find("penwidth=3"); at != std::string::npos;
         at = dot.find("penwidth=3", at + 1))
        count++;
    return count;
}

TEST(GraphPictures, BreadthFirstSearchColoursTheVerticesByWhereTheSearchIs) {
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
    // A has left the queue and is done; C, just reached, has joined it; B is not reached yet.
    // The head column reads from A down, in the colours of the vertices.
    EXPECT_TRUE(
        same_bytes("group 그래프 (정점 아래: 방문 순서)\n"
                   "A settled\nA.note 1\nA -- B\nA -- C\nB\nC found\nC.note 2\n"
                   "adj_list[A] -> C settled\nadj_list[B] -> A\nadj_list[C] -> A found\n"
                   "C\nC.link -> B\nB\nB.link NULL\nA\nA.link NULL\nA\nA.link NULL\n"
                   "front -> C\nC added\nC.link NULL\nrear -> C\nA removed\nA.link NULL\n"
                   "legend 방금 방문한 정점, 삽입, 삭제, 방문을 마친 정점, 탐색 트리의 간선\n",
                   pictures[1].lines));
    EXPECT_EQ(marked_edge_count(pictures[1].dot), 1);  // A -- C
    EXPECT_NE(
        pictures[1].listed.find("\t큐에서 꺼낸 A의 인접 리스트에서 아직 방문하지 않은 C 방문, 큐에 C 삽입"),
        std::string::npos);
    // B waits in the queue behind nothing: it is reached, C waits for its turn.
    EXPECT_NE(pictures[2].lines.find("B found\nB.note 3\nC waiting\nC.note 2\n"), std::string::npos)
        << pictures[2].lines;
    EXPECT_EQ(marked_edge_count(pictures[2].dot), 2);
    picture_of([](Picture*) {});  // the removals after the last visit are no part of the next picture
}

// The depth-first search of G9: the stack holds letters, the vertices on it are told apart from
// those done with, and the picture after a run of pops says which were popped.
TEST(GraphPictures, DepthFirstSearchShowsTheStackTheVisitOrderAndTheTreeEdges) {
    ListGraph* graph = jaryo::sample_g9::new_g9();
    std::vector<PictureText> pictures;
    capture_output([&] {
        pictures = pictures_taken_by([&] { jaryo::depth_first_search::depth_first_search(graph, 0); });
    });
    ASSERT_EQ(pictures.size(), 7u);  // A B D G E C F
    const std::string& last = pictures[6].lines;
    const char* vertices[] = {"\nA waiting\nA.note 1\n", "\nB waiting\nB.note 2\n", "\nC settled\nC.note 6\n",
                              "\nD waiting\nD.note 3\n", "\nE settled\nE.note 5\n", "\nF found\nF.note 7\n",
                              "\nG settled\nG.note 4\n"};
    for (const char* vertex : vertices) EXPECT_NE(last.find(vertex), std::string::npos) << vertex << last;
    EXPECT_NE(last.find("top -> F\nF added\nF.link -> D\nD\nD.link -> B\nB\nB.link -> A\nA\nA.link NULL\n"
                        "C removed\nC.link ..> E\nE removed\nE.link ..> G\nG removed\nG.link ..> D\n"),
              std::string::npos)
        << last;
    EXPECT_EQ(marked_edge_count(pictures[6].dot), 6);  // every vertex but the start hangs from one
    EXPECT_NE(
        pictures[6].listed.find("\t스택에서 C, E, G pop, 꺼낸 G의 인접 리스트에서 아직 방문하지 않은 F 방문, "
                                "스택에 F push"),
        std::string::npos)
        << pictures[6].listed;
    EXPECT_NE(pictures[0].listed.find("\t깊이 우선 탐색 시작: A 방문, 스택에 A push"), std::string::npos);
    picture_of([](Picture*) {});  // the pops after the last visit are no part of the next picture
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
        "A[A] 0\nA[B] 1\nA[C] 0\nB[A] 1\nB[B] 0\nB[C] 1\n"
        "C[A] 0\nC[B] 1\nC[C] 0\n";  // a 1 is an edge by itself: no colour of the palette means "edge"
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

// The cells of the grid named `name` in a picture's lines, row by row, each as "text" or
// "text mark" (the reader names a grid's cells by the grid alone).
std::vector<std::string> grid_cells(const std::string& lines, const std::string& name) {
    std::vector<std::string> cells;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(name, 0) != 0 || line.size() <= name.size()) continue;
        if (line[name.size()] != ' ' && line[name.size()] != '[') continue;
        cells.push_back(line.substr(line.find(' ') + 1));
    }
    return cells;
}

// Floyd's A after each pass: one grid named as the trace names it (A-1, A0, ...), row k and
// column k (the lengths the pass adds up) marked compared, the lengths it has just shortened
// marked added.
TEST(GraphPictures, FloydMarksThePassVertexsRowAndColumnAndTheLengthsItShortens) {
    std::vector<PictureText> pictures;
    capture_output([&] { pictures = pictures_taken_by([&] { jaryo::floyd::floyd(5); }); });
    ASSERT_EQ(pictures.size(), 6u);  // A-1 and one matrix per intermediate vertex
    const std::vector<std::string> before = grid_cells(pictures[0].lines, "A-1");
    ASSERT_EQ(before.size(), 25u) << pictures[0].lines;
    EXPECT_EQ(std::vector<std::string>(before.begin(), before.begin() + 5),
              (std::vector<std::string>{"0", "10", "5", "∞", "∞"}));
    EXPECT_EQ(pictures[0].lines.find(" compared"), std::string::npos);
    EXPECT_NE(pictures[0].listed.find("\tA-1: 거쳐 가는 정점 없이, 가중치 그대로"), std::string::npos);
    // Through A, E reaches B in 7 + 10 and C in 7 + 5; row A and column A are what it adds up.
    const std::vector<std::string> through_a = grid_cells(pictures[1].lines, "A0");
    ASSERT_EQ(through_a.size(), 25u) << pictures[1].lines;
    EXPECT_EQ(std::vector<std::string>(through_a.begin(), through_a.begin() + 7),
              (std::vector<std::string>{"0 compared", "10 compared", "5 compared", "∞ compared", "∞ compared",
                                        "∞ compared", "0"}));
    EXPECT_EQ(std::vector<std::string>(through_a.begin() + 20, through_a.end()),
              (std::vector<std::string>{"7 compared", "17 added", "12 added", "6", "0"}));
    EXPECT_NE(pictures[1].lines.find("legend 줄어든 거리, A의 행과 열 (거쳐 가는 길이)\n"),
              std::string::npos);
    EXPECT_NE(pictures[1].listed.find("\tA0: A를 거쳐 가는 경로로 거리 2개가 줄어듦"), std::string::npos);
    EXPECT_NE(pictures[4].listed.find("\tA3: D를 거쳐 가도 줄어드는 거리가 없음"), std::string::npos);
    EXPECT_EQ(pictures[4].lines.find(" added"), std::string::npos);
}

// The labels of the edges a picture draws thick (marked), in the order drawn.
std::vector<std::string> marked_edge_labels(const std::string& dot) {
    std::vector<std::string> labels;
    std::istringstream lines(dot);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("penwidth=3") == std::string::npos) continue;
        const std::size_t open = line.find("<font point-size=\"11\">");
        if (open == std::string::npos) continue;
        const std::size_t from = open + std::strlen("<font point-size=\"11\">");
        labels.push_back(line.substr(from, line.find('<', from) - from));
    }
    return labels;
}

// Each stage: S shaded, the vertex it chose marked apart, the edges from it that shortened a
// distance drawn thick, and the distance row by vertex letter with ∞ for no path yet.
TEST(GraphPictures, DijkstraShowsTheChosenVertexAndTheEdgesItRelaxed) {
    std::vector<PictureText> pictures;
    capture_output([&] { pictures = pictures_taken_by([&] { jaryo::dijkstra::dijkstra(0, 5); }); });
    ASSERT_EQ(pictures.size(), 5u);  // stage 0 and one stage per vertex added to S
    const std::string& start = pictures[0].lines;
    for (const char* vertex : {"\nA settled\nA.note 0\n", "\nB\nB.note 10\n", "\nD\nD.note ∞\n"})
        EXPECT_NE(start.find(vertex), std::string::npos) << vertex << start;
    EXPECT_NE(start.find("distance[A] 0 settled\ndistance[B] 10\ndistance[C] 5\ndistance[D] ∞\n"),
              std::string::npos);
    EXPECT_TRUE(marked_edge_labels(pictures[0].dot).empty());
    EXPECT_NE(pictures[0].listed.find("\t0단계: 시작 정점 A만 S에 넣고"), std::string::npos);

    // Stage 1 chooses C (5): through it B becomes 8, D 14 and E 7, along C's edges 3, 9 and 2.
    const std::string& stage1 = pictures[1].lines;
    for (const char* vertex : {"\nA settled\nA.note 0\n", "\nB\nB.note 8\n", "\nC found\nC.note 5\n"})
        EXPECT_NE(stage1.find(vertex), std::string::npos) << vertex << stage1;
    EXPECT_NE(stage1.find("distance[A] 0 settled\ndistance[B] 8 added\ndistance[C] 5 found\n"
                          "distance[D] 14 added\ndistance[E] 7 added\n"),
              std::string::npos);
    EXPECT_EQ(marked_edge_labels(pictures[1].dot), (std::vector<std::string>{"3", "9", "2"}));
    EXPECT_NE(pictures[1].listed.find("\t1단계: S 밖에서 거리가 가장 짧은 C를 S에 넣음 (거리 5), "
                                      "C를 거쳐 가면 B 8, D 14, E 7로 줄어듦"),
              std::string::npos)
        << pictures[1].listed;
    EXPECT_NE(pictures[2].listed.find("E를 거쳐 가면 D 13으로 줄어듦"), std::string::npos);
    // The last stage shortens nothing: its chosen vertex is marked, no edge is.
    EXPECT_NE(pictures[4].lines.find("D found\n"), std::string::npos);
    EXPECT_TRUE(marked_edge_labels(pictures[4].dot).empty());
    EXPECT_NE(pictures[4].listed.find("줄어든 거리 없음"), std::string::npos);
}

}  // namespace

// The adjacency matrix module: the cases the graph_matrix script never reaches.
#include "graphs/adjacency_matrix.h"

#include "common/allocate.h"
#include "testing/program_test.h"

namespace {

using namespace jaryo::adjacency_matrix;
using jaryo::allocate_record;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

// Tries the matrix graph at its limits: no vertices, a full graph, endpoints just outside it and a
// repeated edge. The tests build a graph with graph_of, run a call inside capture_output, and
// compare the text byte for byte with the messages here or look at the count and the matrix
// directly.
const char kTooManyVertices[] = "\n 그래프 정점의 개수를 초과하였습니다!";
const char kNoSuchVertex[] = "\n 그래프에 없는 정점입니다!";

MatrixGraph* graph_of(int vertices) {
    MatrixGraph* graph = allocate_record<MatrixGraph>();
    init_graph(graph);
    for (int v = 0; v < vertices; v++) insert_vertex(graph, v);
    return graph;
}

std::string shown(MatrixGraph* graph) {
    return capture_output([graph] { print_adj_matrix(graph); });
}

TEST(AdjacencyMatrix, GraphWithoutVerticesPrintsNothing) {
    EXPECT_TRUE(same_bytes("", shown(graph_of(0))));
}

TEST(AdjacencyMatrix, ThirtyFirstVertexIsRefused) {
    MatrixGraph* graph = graph_of(30);
    EXPECT_EQ(graph->n, 30);
    EXPECT_TRUE(same_bytes(kTooManyVertices, capture_output([graph] { insert_vertex(graph, 30); })));
    EXPECT_EQ(graph->n, 30);
    // In a full graph 29 is the last row and column, so this shows that the highest number is
    // accepted at both ends without a message.
    EXPECT_TRUE(same_bytes("", capture_output([graph] { insert_edge(graph, 29, 29); })));
    EXPECT_EQ(graph->adj_matrix[29][29], 1);
}

// An endpoint that is not a vertex, above the last one or below the first, changes nothing;
// the last vertex itself is a vertex.
TEST(AdjacencyMatrix, EdgeToAMissingVertexIsRefusedOnce) {
    struct Case {
        int u, v;
        bool refused;
    };
    // With three vertices the valid numbers are 0 to 2, so 3 and -1 are the nearest wrong ones on
    // either side. The pair 3, 3 has two bad ends and must still print one message.
    const Case cases[] = {{0, 3, true},  {3, 0, true},  {3, 3, true}, {-1, 0, true},
                          {0, -1, true}, {2, 2, false}, {0, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edge " << c.u << " to " << c.v);
        MatrixGraph* graph = graph_of(3);
        std::string printed = capture_output([&] { insert_edge(graph, c.u, c.v); });
        EXPECT_TRUE(same_bytes(c.refused ? kNoSuchVertex : "", printed));
        int ones = 0;
        // Adds up the whole array, not just the 3 by 3 block in use, so a stray write to row or
        // column 3 would show.
        for (const auto& row : graph->adj_matrix) {
            for (int entry : row) ones += entry;
        }
        EXPECT_EQ(ones, c.refused ? 0 : 1);
    }
}

TEST(AdjacencyMatrix, DirectedEdgeSetsItsRowOnlyAndTwiceIsOnce) {
    MatrixGraph* graph = graph_of(3);
    insert_edge(graph, 0, 2);
    // The entry is set to 1, not counted up, so the first row ends in 1 and not 2.
    insert_edge(graph, 0, 2);
    insert_edge(graph, 1, 1);
    EXPECT_TRUE(same_bytes("\n\t\t 0 0 1\n\t\t 0 1 0\n\t\t 0 0 0", shown(graph)));
}

}  // namespace

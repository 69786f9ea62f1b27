// The adjacency list module with the vertex limits and headings of its programs: the cases
// their scripts never reach.
#include "graphs/adjacency_list.h"
#include "common/allocate.h"

#include "testing/program_test.h"

namespace {

using jaryo::allocate_record;
using namespace jaryo::adjacency_list;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

const char kTooManyVertices[] = "\n 그래프 정점의 개수를 초과하였습니다!";
const char kNoSuchVertex[] = "\n 그래프에 없는 정점입니다!";

// A graph with the vertex limit `limit` (30 in graph_list, 10 in the two searches) and
// `vertices` vertices.
ListGraph* graph_of(int vertices, int limit = 30) {
    ListGraph* graph = allocate_record<ListGraph>();
    init_graph(graph, limit);
    for (int v = 0; v < vertices; v++) insert_vertex(graph, v);
    return graph;
}

std::string shown(const ListGraph* graph, Heading heading = Heading::spaced) {
    return capture_output([graph, heading] { print_adj_lists(graph, heading); });
}

TEST(AdjacencyList, GraphWithoutVerticesPrintsNothing) {
    EXPECT_TRUE(same_bytes("", shown(graph_of(0))));
    EXPECT_TRUE(same_bytes("", shown(graph_of(0), Heading::joined)));
}

TEST(AdjacencyList, NewestEntryComesFirstAndAnEmptyListPrintsItsHeadingAlone) {
    ListGraph* graph = graph_of(3);
    insert_edge(graph, 0, 1);
    insert_edge(graph, 0, 2);
    insert_edge(graph, 1, 0);
    insert_edge(graph, 1, 0);  // entered twice, listed twice
    EXPECT_TRUE(
        same_bytes("\n\t\t정점 A의 인접 리스트 -> C -> B"
                   "\n\t\t정점 B의 인접 리스트 -> A -> A"
                   "\n\t\t정점 C의 인접 리스트",
                   shown(graph)));
}

TEST(AdjacencyList, JoinedHeadingsHaveNoBlankBeforeTheLetter) {
    ListGraph* graph = graph_of(2);
    insert_edge(graph, 1, 0);
    EXPECT_TRUE(
        same_bytes("\n\t\t정점A의 인접 리스트\n\t\t정점B의 인접 리스트 -> A", shown(graph, Heading::joined)));
    EXPECT_TRUE(same_bytes("\n\t\t정점 A의 인접 리스트\n\t\t정점 B의 인접 리스트 -> A", shown(graph)));
}

// The limit is 30 vertices in graph_list and 10 in the two searches.
TEST(AdjacencyList, VertexBeyondTheLimitIsRefused) {
    ListGraph* printed = graph_of(30);
    EXPECT_TRUE(same_bytes(kTooManyVertices, capture_output([printed] { insert_vertex(printed, 30); })));
    EXPECT_EQ(printed->n, 30);

    ListGraph* searched = graph_of(10, 10);
    EXPECT_EQ(searched->n, 10);
    EXPECT_TRUE(same_bytes(kTooManyVertices, capture_output([searched] { insert_vertex(searched, 10); })));
    EXPECT_EQ(searched->n, 10);
    insert_edge(searched, 9, 0);
    EXPECT_TRUE(searched->adj_list[9] != nullptr);
}

// An endpoint that is not a vertex, above the last one or below the first, allocates
// nothing; the last vertex itself is a vertex.
TEST(AdjacencyList, EdgeToAMissingVertexIsRefusedOnce) {
    struct Case {
        int u, v;
        bool refused;
    };
    const Case cases[] = {{0, 3, true}, {3, 0, true}, {-1, 0, true}, {0, -1, true}, {2, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edge " << c.u << " to " << c.v);
        ListGraph* graph = graph_of(3);
        std::string printed = capture_output([&] { insert_edge(graph, c.u, c.v); });
        EXPECT_TRUE(same_bytes(c.refused ? kNoSuchVertex : "", printed));
        int entries = 0;
        for (GraphNode* first : graph->adj_list) entries += first != nullptr;
        EXPECT_EQ(entries, c.refused ? 0 : 1);
    }
}

TEST(AdjacencyList, InitClearsTheVisitedMarksAndTheLists) {
    ListGraph* graph = graph_of(2, 10);
    insert_edge(graph, 0, 1);
    graph->visited[0] = 1;
    graph->visited[9] = 1;
    init_graph(graph, 10);
    EXPECT_EQ(graph->n, 0);
    for (int v = 0; v < MAX_VERTICES; v++) {
        EXPECT_EQ(graph->visited[v], 0);
        EXPECT_EQ(graph->adj_list[v], nullptr);
    }
}

}  // namespace

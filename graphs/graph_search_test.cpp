// The depth-first and breadth-first searches on small graphs that show their particular
// orders, on G9 with another insertion order, and run twice on the same graph.
#include <string>
#include <utility>
#include <vector>

#include "common/allocate.h"
#include "graphs/adjacency_list.h"
#include "graphs/breadth_first_search.h"
#include "graphs/depth_first_search.h"
#include "graphs/sample_g9.h"
#include "graphs/vertices.h"
#include "stacks/linked_stack.h"
#include "testing/program_test.h"

namespace {

using jaryo::allocate_record;
using namespace jaryo::adjacency_list;
using namespace jaryo::breadth_first_search;
using namespace jaryo::depth_first_search;
using namespace jaryo::linked_stack;
using namespace jaryo::sample_g9;
using namespace jaryo::vertices;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

const std::string kQueueEmpty = "\n Linked Queue is empty! \n";

using Entries = std::vector<std::pair<int, int>>;

// A graph of `vertices` vertices whose directed entries are inserted in the order given.
ListGraph* graph_of(int vertices, const Entries& entries) {
    ListGraph* graph = allocate_record<ListGraph>();
    init_graph(graph, 10);
    for (int v = 0; v < vertices; v++) insert_vertex(graph, v);
    for (const auto& [u, v] : entries) insert_edge(graph, u, v);
    return graph;
}

// G9 with (0,1) entered before (0,2), so that A's list reads C, B.
const Entries kG9WithAsListReversed = {{0, 1}, {0, 2}, {1, 4}, {1, 3}, {1, 0}, {2, 4}, {2, 0}, {3, 6},
                                       {3, 1}, {4, 6}, {4, 2}, {4, 1}, {5, 6}, {6, 5}, {6, 4}, {6, 3}};

struct SearchCase {
    const char* name;
    int vertices;
    Entries entries;
    const char* depth_first;    // what depth_first_search prints from A
    const char* breadth_first;  // what breadth_first_search prints from A, before the queue's message
};

const SearchCase kCases[] = {
    {"a start without neighbours", 3, {{1, 2}, {2, 1}}, " A", " A"},
    // A's list B, C, D: after B's list is scanned twice, the pop that returns A ends the walk.
    {"A joined to B, C and D", 4, {{0, 3}, {0, 2}, {0, 1}, {1, 0}, {2, 0}, {3, 0}}, " A B", " A B C D"},
    {"the path A-B-C", 3, {{0, 1}, {1, 2}, {1, 0}, {2, 1}}, " A B C", " A B C"},
    {"two components", 4, {{0, 1}, {1, 0}, {2, 3}, {3, 2}}, " A B", " A B"},
    {"G9 with A's list reversed", 7, kG9WithAsListReversed, " A C E B D G F", " A C B E D G F"},
};

// Every vertex that was printed is marked visited, and no other.
void expect_marked_as_printed(ListGraph* graph, const std::string& printed) {
    for (int v = 0; v < graph->n; v++) {
        bool was_printed = printed.find(std::string(" ") + vertex_letter(v)) != std::string::npos;
        EXPECT_EQ(graph->visited[v], was_printed ? 1 : 0) << "vertex " << vertex_letter(v);
    }
}

TEST(DepthFirstSearch, FollowsEachNewVertexAndPopsBack) {
    for (const SearchCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ListGraph* graph = graph_of(c.vertices, c.entries);
        std::string printed = capture_output([graph] { depth_first_search(graph, 0); });
        EXPECT_TRUE(same_bytes(c.depth_first, printed));
        expect_marked_as_printed(graph, printed);
        EXPECT_EQ(LinkedStack<int>::top, nullptr);  // every vertex pushed was popped
    }
}

TEST(BreadthFirstSearch, VisitsByDistanceAndEndsWithTheQueueMessage) {
    for (const SearchCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ListGraph* graph = graph_of(c.vertices, c.entries);
        std::string printed = capture_output([graph] { breadth_first_search(graph, 0); });
        EXPECT_TRUE(same_bytes(c.breadth_first + kQueueEmpty, printed));
        expect_marked_as_printed(graph, c.breadth_first);
    }
}

// The marks are not cleared between searches, so a second one reaches only its start.
TEST(GraphSearches, SecondSearchOnTheSameGraphPrintsOnlyTheStart) {
    ListGraph* depth = new_g9();
    capture_output([depth] { depth_first_search(depth, 0); });
    EXPECT_TRUE(same_bytes(" A", capture_output([depth] { depth_first_search(depth, 0); })));

    ListGraph* breadth = new_g9();
    capture_output([breadth] { breadth_first_search(breadth, 0); });
    EXPECT_TRUE(
        same_bytes(" A" + kQueueEmpty, capture_output([breadth] { breadth_first_search(breadth, 0); })));
}

}  // namespace

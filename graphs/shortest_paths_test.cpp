// Dijkstra's and Floyd's shortest paths on graphs other than the sample: ties and vertices
// that no path reaches.
#include <cstring>

#include "graphs/dijkstra.h"
#include "graphs/floyd.h"
#include "graphs/weight_matrix.h"
#include "testing/program_test.h"

namespace {

using namespace jaryo::dijkstra;
using namespace jaryo::floyd;
using namespace jaryo::weight_matrix;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

// Each test puts its own graph into `weight` and the sample back afterwards.
class ShortestPaths : public testing::Test {
   protected:
    void SetUp() override { std::memcpy(sample_, weight, sizeof weight); }
    void TearDown() override { std::memcpy(weight, sample_, sizeof weight); }

    static void use_weights(const int (&w)[MAX_VERTICES][MAX_VERTICES]) {
        std::memcpy(weight, w, sizeof weight);
    }

   private:
    int sample_[MAX_VERTICES][MAX_VERTICES];
};

// C and D tie at 2 and B is reached at 3 through either; nothing reaches E.
// clang-format off
const int kTiesAndUnreachable[MAX_VERTICES][MAX_VERTICES] = {
    {  0,   4,   2,   2, INF},
    {INF,   0, INF, INF, INF},
    {INF,   1,   0, INF, INF},
    {INF,   1, INF,   0, INF},
    {  1,   1,   1,   1,   0},
};
// clang-format on

TEST_F(ShortestPaths, DijkstraTakesTheLowerVertexOfATieAndSettlesAnUnreachableOneLast) {
    use_weights(kTiesAndUnreachable);
    EXPECT_TRUE(
        same_bytes("\n   0 단계 : S={  A } \t\t\t distance :[    0   4   2   2   *   ]"
                   "\n   1 단계 : S={  A  C } \t\t distance :[    0   3   2   2   *   ]"
                   "\n   2 단계 : S={  A  C  D } \t\t distance :[    0   3   2   2   *   ]"
                   "\n   3 단계 : S={  A  B  C  D } \t\t distance :[    0   3   2   2   *   ]"
                   "\n   4 단계 : S={  A  B  C  D  E } \t distance :[    0   3   2   2   *   ]",
                   capture_output([] { dijkstra(0, MAX_VERTICES); })));
    EXPECT_EQ(distance[4], INF);
    EXPECT_EQ(next_vertex(MAX_VERTICES), -1);  // every vertex is in S
}

TEST_F(ShortestPaths, DijkstraFromAnotherStart) {
    dijkstra(4, MAX_VERTICES);  // from E in the sample graph
    const int expected[MAX_VERTICES] = {7, 15, 12, 6, 0};
    for (int v = 0; v < MAX_VERTICES; v++) EXPECT_EQ(distance[v], expected[v]) << "to " << v;
}

TEST_F(ShortestPaths, StageLinesPastTheFifthStillCloseWithOneTab) {
    for (int v = 0; v < MAX_VERTICES; v++) {
        settled[v] = v % 2;
        distance[v] = v == 3 ? INF : 100 * v;
    }
    int next = 0;
    EXPECT_TRUE(same_bytes("\n   7 단계 : S={  B  D } \t distance :[    0 100 200   * 400   ]",
                           capture_output([&] { next = print_stage(7); })));
    EXPECT_EQ(next, 8);
}

// A reaches C at 2 both directly and through B; D reaches B and C only through A; nothing
// reaches E and E reaches nothing.
TEST_F(ShortestPaths, FloydKeepsTiesAndLeavesPairsWithoutAPathAtInf) {
    // clang-format off
    const int w[MAX_VERTICES][MAX_VERTICES] = {
        {  0,   1,   2, INF, INF},
        {INF,   0,   1, INF, INF},
        {INF, INF,   0, INF, INF},
        {  1, INF, INF,   0, INF},
        {INF, INF, INF, INF,   0},
    };
    const int expected[MAX_VERTICES][MAX_VERTICES] = {
        {  0,   1,   2, INF, INF},
        {INF,   0,   1, INF, INF},
        {INF, INF,   0, INF, INF},
        {  1,   2,   3,   0, INF},
        {INF, INF, INF, INF,   0},
    };
    // clang-format on
    use_weights(w);
    capture_output([] { floyd(MAX_VERTICES); });
    for (int i = 0; i < MAX_VERTICES; i++) {
        for (int j = 0; j < MAX_VERTICES; j++) EXPECT_EQ(A[i][j], expected[i][j]) << i << " to " << j;
    }
}

}  // namespace

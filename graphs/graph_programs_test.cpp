// The graph programs, run as processes: their traces byte for byte.
#include <string>

#include "testing/program_test.h"

namespace {

using jaryo::test::ProgramTrace;

// Row is the start of an edge and column its end. G1 and G2 are symmetric because each edge is
// entered in both directions; G3 has 1s only above the diagonal, as its edges lead to later
// letters.
const std::string kGraphMatrixTrace =
    "\n G1의 인접 행렬"
    "\n\t\t 0 1 0 1"
    "\n\t\t 1 0 1 1"
    "\n\t\t 0 1 0 1"
    "\n\t\t 1 1 1 0"
    "\n\n G2의 인접 행렬"
    "\n\t\t 0 1 1"
    "\n\t\t 1 0 1"
    "\n\t\t 1 1 0"
    "\n\n G3의 인접 행렬"
    "\n\t\t 0 1 0 1"
    "\n\t\t 0 0 1 1"
    "\n\t\t 0 0 0 1"
    "\n\t\t 0 0 0 0"
    "\n\n G4의 인접 행렬"
    "\n\t\t 0 1 1"
    "\n\t\t 1 0 1"
    "\n\t\t 0 0 0";

// Each list reads in the reverse of the order its edges were inserted: G1 enters A to D before A
// to B, so the line shows B first. A vertex without edges of its own, such as D in G3, still
// prints its heading.
const std::string kGraphListTrace =
    "\n G1의 인접 리스트"
    "\n\t\t정점 A의 인접 리스트 -> B -> D"
    "\n\t\t정점 B의 인접 리스트 -> A -> C -> D"
    "\n\t\t정점 C의 인접 리스트 -> B -> D"
    "\n\t\t정점 D의 인접 리스트 -> A -> B -> C"
    "\n\n G2의 인접 리스트"
    "\n\t\t정점 A의 인접 리스트 -> B -> C"
    "\n\t\t정점 B의 인접 리스트 -> A -> C"
    "\n\t\t정점 C의 인접 리스트 -> A -> B"
    "\n\n G3의 인접 리스트"
    "\n\t\t정점 A의 인접 리스트 -> B -> D"
    "\n\t\t정점 B의 인접 리스트 -> C -> D"
    "\n\t\t정점 C의 인접 리스트 -> D"
    "\n\t\t정점 D의 인접 리스트"
    "\n\n G4의 인접 리스트"
    "\n\t\t정점 A의 인접 리스트 -> B -> C"
    "\n\t\t정점 B의 인접 리스트 -> A -> C"
    "\n\t\t정점 C의 인접 리스트";

// The order follows the queue: A reaches B and C, B reaches D and E, D reaches G, and G reaches F.
// The closing line about the empty queue is part of the expected output.
const std::string kGraphBfsTrace =
    "\n G9의 인접 리스트 "
    "\n\t\t정점 A의 인접 리스트 -> B -> C"
    "\n\t\t정점 B의 인접 리스트 -> A -> D -> E"
    "\n\t\t정점 C의 인접 리스트 -> A -> E"
    "\n\t\t정점 D의 인접 리스트 -> B -> G"
    "\n\t\t정점 E의 인접 리스트 -> B -> C -> G"
    "\n\t\t정점 F의 인접 리스트 -> G"
    "\n\t\t정점 G의 인접 리스트 -> D -> E -> F"
    "\n\n///////////////\n\n너비 우선 탐색 >> "
    " A B C D E G F"
    "\n Linked Queue is empty! \n";

// The headings have no space before the letter, because this program prints with Heading::joined
// and graph_bfs with Heading::spaced. From G the search goes on to E and C, then backs up to G
// before it reaches F.
const std::string kGraphDfsTrace =
    "\n G9의 인접 리스트 "
    "\n\t\t정점A의 인접 리스트 -> B -> C"
    "\n\t\t정점B의 인접 리스트 -> A -> D -> E"
    "\n\t\t정점C의 인접 리스트 -> A -> E"
    "\n\t\t정점D의 인접 리스트 -> B -> G"
    "\n\t\t정점E의 인접 리스트 -> B -> C -> G"
    "\n\t\t정점F의 인접 리스트 -> G"
    "\n\t\t정점G의 인접 리스트 -> D -> E -> F"
    "\n\n///////////////\n\n깊이 우선 탐색 >> "
    " A B D G E C F";

// Both shortest path traces start with this text, so it must stay defined above them: strings in
// one file are initialised in order of definition, and the concatenations below read it.
const std::string kWeightMatrix =
    "\n ********** 가중치 인접 행렬 **********\n\n"
    "   0  10   5   *   *\n\n"
    "   *   0   2   1   *\n\n"
    "   *   3   0   9   2\n\n"
    "   *   *   *   0   4\n\n"
    "   7   *   *   6   0\n\n";

// Stage 1 takes C at 5, giving B 5 + 3 = 8, D 5 + 9 = 14 and E 5 + 2 = 7. E then lowers D to 7 + 6
// = 13, and B lowers it to 8 + 1 = 9. S is listed in letter order, not in the order chosen, so B
// appears before C and E. The tabs before the distances vary from stage to stage.
const std::string kDijkstraTrace =
    kWeightMatrix +
    "\n ********** 다익스트라 최단 경로 구하기 **********\n\n"
    "\n   0 단계 : S={  A } \t\t\t distance :[    0  10   5   *   *   ]"
    "\n   1 단계 : S={  A  C } \t\t distance :[    0   8   5  14   7   ]"
    "\n   2 단계 : S={  A  C  E } \t\t distance :[    0   8   5  13   7   ]"
    "\n   3 단계 : S={  A  B  C  E } \t\t distance :[    0   8   5   9   7   ]"
    "\n   4 단계 : S={  A  B  C  D  E } \t distance :[    0   8   5   9   7   ]";

// Each table builds on the one before. Through B, A reaches D in 10 + 1 = 11; through C that drops
// to 5 + 4 = 9, using the C to D length of 4 found in the previous pass. The pass through D
// changes nothing, so A3 repeats A2. The first row of A4 equals the last distances in
// kDijkstraTrace.
const std::string kFloydTrace = kWeightMatrix +
                                "\n ********* 플로이드 최단 경로 구하기 *********\n\n"
                                "\n A-1 : "
                                "\t   0  10   5   *   *\n\n"
                                "\t   *   0   2   1   *\n\n"
                                "\t   *   3   0   9   2\n\n"
                                "\t   *   *   *   0   4\n\n"
                                "\t   7   *   *   6   0\n\n"
                                "\n A0 : "
                                "\t   0  10   5   *   *\n\n"
                                "\t   *   0   2   1   *\n\n"
                                "\t   *   3   0   9   2\n\n"
                                "\t   *   *   *   0   4\n\n"
                                "\t   7  17  12   6   0\n\n"
                                "\n A1 : "
                                "\t   0  10   5  11   *\n\n"
                                "\t   *   0   2   1   *\n\n"
                                "\t   *   3   0   4   2\n\n"
                                "\t   *   *   *   0   4\n\n"
                                "\t   7  17  12   6   0\n\n"
                                "\n A2 : "
                                "\t   0   8   5   9   7\n\n"
                                "\t   *   0   2   1   4\n\n"
                                "\t   *   3   0   4   2\n\n"
                                "\t   *   *   *   0   4\n\n"
                                "\t   7  15  12   6   0\n\n"
                                "\n A3 : "
                                "\t   0   8   5   9   7\n\n"
                                "\t   *   0   2   1   4\n\n"
                                "\t   *   3   0   4   2\n\n"
                                "\t   *   *   *   0   4\n\n"
                                "\t   7  15  12   6   0\n\n"
                                "\n A4 : "
                                "\t   0   8   5   9   7\n\n"
                                "\t  11   0   2   1   4\n\n"
                                "\t   9   3   0   4   2\n\n"
                                "\t  11  19  16   0   4\n\n"
                                "\t   7  15  12   6   0\n\n";

// Each program with one answer per wait, as the course runs it.
const ProgramTrace kTraces[] = {
    {"graph_matrix", "\n", kGraphMatrixTrace}, {"graph_list", "\n", kGraphListTrace},
    {"graph_dfs", "\n", kGraphDfsTrace},       {"graph_bfs", "\n", kGraphBfsTrace},
    {"dijkstra_paths", "\n", kDijkstraTrace},  {"floyd_paths", "\n", kFloydTrace},
};

// The newline given as input in each row of kTraces answers the getchar that ends each program's
// main.
JARYO_TRACE_TESTS(GraphPrograms, kTraces);

}  // namespace

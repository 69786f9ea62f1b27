// The pictures of Dijkstra's shortest paths (see dijkstra_draw.h).
#include "graphs/dijkstra_draw.h"

#include <cstdio>

#include "graphs/vertices.h"
#include "graphs/weight_matrix_draw.h"

namespace jaryo::dijkstra {

using namespace jaryo::dot;
using namespace jaryo::vertices;
using namespace jaryo::weight_matrix;

namespace {

// The vertex this stage added to S (marked by the stage), or -1 for stage 0.
int chosen_vertex() {
    // The scan stops at the first element marked found, so it relies on a stage marking at most
    // one vertex.
    for (int v = 0; v < MAX_VERTICES; v++) {
        if (mark_of(&settled[v]) == Mark::found) return v;
    }
    return -1;
}

// Inside this unnamed namespace the name hides the event shortened(int w), so calls here read the
// mark that the event sets. Below the namespace an unqualified call would be ambiguous.
bool shortened(int v) {
    return mark_of(&distance[v]) == Mark::added;
}

Mark vertex_state(int v, int chosen) {
    // The chosen vertex is already in S, so this test comes first; otherwise it would be shaded
    // like the older members.
    if (v == chosen) return Mark::found;
    return settled[v] == 1 ? Mark::settled : Mark::none;
}

// The graph: each vertex known by its row of weights, with its distance under its letter.
void draw_weighted_graph(Picture* picture, int chosen) {
    begin_group(picture, "가중치 그래프 (정점 아래: 지금까지의 거리)");
    for (int v = 0; v < MAX_VERTICES; v++) {
        const char letter[2] = {vertex_letter(v), '\0'};
        draw_noted_vertex(picture, weight[v], letter, length_text(distance[v]).text, vertex_state(v, chosen));
    }
    for (int u = 0; u < MAX_VERTICES; u++) {
        for (int w = 0; w < MAX_VERTICES; w++) {
            if (u == w || weight[u][w] == INF) continue;
            // A distance shortened in this stage was shortened through the chosen vertex. With C
            // chosen and B marked, the edge from C to B is drawn added while the one from A to B
            // stays plain. At stage 0 chosen is -1 and matches no u.
            const Mark relaxed = u == chosen && shortened(w) ? Mark::added : Mark::none;
            draw_marked_edge(picture, weight[u], weight[w], true, length_text(weight[u][w]).text, relaxed);
        }
    }
    end_group(picture);
}

// "1단계: S 밖에서 거리가 가장 짧은 C를 S에 넣음 (거리 5), C를 거쳐 가면 B 8, E 7로 줄어듦".
void write_caption(Picture* picture, int chosen) {
    char caption[256];
    int stage = -1;
    // Starting from -1 makes the stage one less than the size of S: A alone gives 0, A and C give
    // 1.
    for (int v = 0; v < MAX_VERTICES; v++) stage += settled[v];
    if (chosen < 0) {
        int start = 0;
        while (start < MAX_VERTICES && settled[start] == 0) start++;
        std::snprintf(caption, sizeof caption,
                      "%d단계: 시작 정점 %c만 S에 넣고, %c에서 바로 가는 간선의 가중치가 첫 거리", stage,
                      vertex_letter(start), vertex_letter(start));
        set_caption(picture, caption);
        return;
    }
    // snprintf returns the length in bytes that the text needed, even when it was cut short. The
    // checks of used before each later append keep the pointer inside the buffer and stop sizeof
    // caption - used from wrapping round.
    int used =
        std::snprintf(caption, sizeof caption, "%d단계: S 밖에서 거리가 가장 짧은 %c를 S에 넣음 (거리 %d), ",
                      stage, vertex_letter(chosen), distance[chosen]);
    const char through[] = {vertex_letter(chosen), '\0'};
    int last = -1;  // the last distance shortened
    for (int w = 0; w < MAX_VERTICES; w++) {
        if (!shortened(w) || used >= static_cast<int>(sizeof caption)) continue;
        used += std::snprintf(caption + used, sizeof caption - used, "%s%s%c %d", last < 0 ? through : ", ",
                              last < 0 ? "를 거쳐 가면 " : "", vertex_letter(w), distance[w]);
        last = w;
    }
    if (used < static_cast<int>(sizeof caption)) {
        if (last < 0) {
            std::snprintf(caption + used, sizeof caption - used, "줄어든 거리 없음");
        } else {
            // The particle follows the last number written, so it is picked from that distance: 7
            // takes 로 and 13 takes 으로.
            std::snprintf(caption + used, sizeof caption - used, "%s 줄어듦",
                          toward_particle(distance[last]));
        }
    }
    set_caption(picture, caption);
}

}  // namespace

void draw_stage(Picture* picture) {
    const int chosen = chosen_vertex();
    write_caption(picture, chosen);
    lay_out_top_down(picture);
    name_mark(picture, Mark::settled, "S에 든 정점");
    name_mark(picture, Mark::found, "이번 단계에 S에 넣은 정점");
    name_mark(picture, Mark::added, "줄어든 거리와 그 간선");
    draw_weighted_graph(picture, chosen);
    draw_infinity_note(picture);
    begin_cells(picture, "distance", 0, Cells::row);
    index_cells_by_letter(picture);
    for (int v = 0; v < MAX_VERTICES; v++) {
        draw_cell(picture, &distance[v], length_text(distance[v]).text, vertex_state(v, chosen));
    }
    end_cells(picture);
    for (int v = 0; v < MAX_VERTICES; v++)
        stand_below(picture, weight[v], &distance[0]);  // the row under the graph
}

void chosen(int u) {
    mark_element(&settled[u], Mark::found);
}

void shortened(int w) {
    mark_element(&distance[w], Mark::added);
}

// The stage number is not needed here, since write_caption counts it from settled.
void printed(int /*stage*/) {
    take_picture(draw_stage);
}

}  // namespace jaryo::dijkstra

// The pictures of the depth-first search (see depth_first_search_draw.h).
#include "graphs/depth_first_search_draw.h"

#include <cstdio>

#include "graphs/adjacency_list_draw.h"
#include "graphs/vertices.h"
#include "stacks/linked_stack.h"

namespace jaryo::depth_first_search {

using namespace jaryo::dot;
using namespace jaryo::adjacency_list;
using namespace jaryo::linked_stack;
using namespace jaryo::vertices;

namespace {

using Stack = LinkedStack<int>;

// Carries visit numbers and parents from one picture to the next; the states are worked out afresh
// in each draw_search.
SearchView view;

// The stack's vertices from the top, as letters, in `letters` (room for MAX_VERTICES + 1).
int stack_letters(char* letters) {
    int count = 0;
    // Stopping at MAX_VERTICES letters keeps the last place of the buffer for the closing zero.
    for (const StackNode<int>* p = Stack::top; p != nullptr && count < MAX_VERTICES; p = p->link) {
        letters[count++] = vertex_letter(p->data);
    }
    letters[count] = '\0';
    return count;
}

bool on_stack(int v) {
    for (const StackNode<int>* p = Stack::top; p != nullptr; p = p->link) {
        if (p->data == v) return true;
    }
    return false;
}

// The letters on the stack at the last picture: those of them not on it now were popped since.
char stacked_before[MAX_VERTICES + 1];

void write_caption(Picture* picture, int reached, int from) {
    char caption[256];
    const char letter = vertex_letter(reached);
    if (from == reached) {
        std::snprintf(caption, sizeof caption, "깊이 우선 탐색 시작: %c 방문, 스택에 %c push", letter,
                      letter);
    } else {
        char popped[64] = "";
        int used = 0;
        // The saved letters run from the top down, so the popped ones come out in the order they
        // left. If the stack was C, B, A and is now D, A, the text becomes "C, B", and D was
        // reached from B, the last one popped.
        for (const char* c = stacked_before; *c != '\0'; c++) {
            // Subtracting 'A' turns a letter back into its vertex number, so C is looked up as 2.
            if (on_stack(*c - 'A')) continue;
            used += std::snprintf(popped + used, sizeof popped - used, "%s%c", used == 0 ? "" : ", ", *c);
        }
        std::snprintf(caption, sizeof caption,
                      "%s%s%s%c의 인접 리스트에서 아직 방문하지 않은 %c 방문, 스택에 %c push",
                      used > 0 ? "스택에서 " : "", popped, used > 0 ? " pop, 꺼낸 " : "", vertex_letter(from),
                      letter, letter);
    }
    set_caption(picture, caption);
}

}  // namespace

// The stack is not a parameter because it is read through the static top of its class, the same
// one the search pushes to and pops from.
void draw_search(Picture* picture, const ListGraph* graph, int from) {
    const int reached = note_visit(&view, graph, from);
    if (reached < 0) return;
    for (int v = 0; v < graph->n; v++) {
        // The vertex just reached is already on the stack, so it is tested before the waiting
        // ones. A vertex that was popped counts as settled, even if the search is now going
        // through its list again.
        view.state[v] = v == reached             ? Mark::found
                        : on_stack(v)            ? Mark::waiting
                        : graph->visited[v] == 1 ? Mark::settled
                                                 : Mark::none;
    }
    write_caption(picture, reached, from);
    draw_search_graph(picture, graph, &view, "스택");
    draw_pointer(picture, "top", Stack::top);
    for (const StackNode<int>* p = Stack::top; p != nullptr; p = p->link) {
        draw_node(picture, p, element_text(vertex_letter(p->data)).text, p->link);
    }
    // Saved last, because write_caption above still needs the letters of the previous picture to
    // tell what was popped. Letters left by an earlier search do no harm, as the caption of a
    // start does not read them.
    stack_letters(stacked_before);
}

void reached(const ListGraph* graph, int vertex, int from) {
    // draw_search is not told the vertex, only where it was reached from; it learns the vertex
    // from this mark.
    mark_element(&graph->adj_list[vertex], Mark::found);
    take_picture(draw_search, graph, from);
}

}  // namespace jaryo::depth_first_search

// The pictures of the depth-first search (see depth_first_search_draw.h).
#include "graphs/depth_first_search_draw.h"

#include <cstdio>

#include "graphs/vertices.h"
#include "stacks/linked_stack.h"

namespace jaryo::depth_first_search {

using namespace jaryo::dot;
using namespace jaryo::adjacency_list;
using namespace jaryo::linked_stack;
using namespace jaryo::vertices;

void draw_search(Picture* picture, const ListGraph* graph) {
    draw_adj_lists(picture, graph);
    set_caption(picture, "깊이 우선 탐색: 인접 리스트와 스택");
    draw_stack<int>(picture);
}

}  // namespace jaryo::depth_first_search

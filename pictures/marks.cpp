// The marks noted between pictures, and the removed nodes drawn in the next one.
#include "pictures/marks.h"

#include "pictures/runtime.h"

#include <cstdio>
#include <cstdlib>

namespace jaryo::dot {

MarkedElement marks[kMostMarks];
int mark_count = 0;
RemovedNode removed_nodes[kMostMarks];
int removed_count = 0;

namespace {

// Where a link of the removed node `i` leads: to a node removed after it, when that is the
// node it linked to (its address may belong to a new node by now), else to `link` as it is.
const void* removed_link_target(int i, const void* link) {
    for (int j = i + 1; j < removed_count; j++) {
        if (removed_nodes[j].node == link) return &removed_nodes[j];
    }
    return link;
}

// The label a removed node shows: its own, or a vertex number's letter (see
// letter_removed_vertex_numbers).
struct Label {
    char text[kLabelRoom];
};
Label removed_label(const Picture* picture, const char* label) {
    Label shown{};
    copy_text(shown.text, label, sizeof shown.text);
    if (!picture->removed_as_letters) return shown;
    char* end = nullptr;
    const long number = std::strtol(label, &end, 10);
    if (end != label && *end == '\0' && number >= 0 && number < 26) {
        shown.text[0] = static_cast<char>('A' + number);
        shown.text[1] = '\0';
    }
    return shown;
}

}  // namespace

// The removed nodes noted since the last picture, each linked by a dashed arrow to its old
// successor when that is still shown (a live node, or another removed one). A removed node is known by
// its record here, not by its address, which a new node may have taken since.
void draw_removed_nodes(Picture* picture) {
    char ids[kMostMarks][32];
    for (int i = 0; i < removed_count; i++) {
        name_shape(picture, 'g', ids[i], sizeof ids[i]);
        add_shape(picture, &removed_nodes[i], ids[i]);
    }
    for (int i = 0; i < removed_count; i++) {
        const RemovedNode& removed = removed_nodes[i];
        const void* next = removed_link_target(i, removed.next);
        const Look& look = use_look(picture, Mark::removed);
        open_box(picture, ids[i], look, true);
        if (removed.links == 2) {
            link_field(picture, ids[i], "llink", removed_link_target(i, removed.llink), Line::removed);
        }
        data_field(picture, look, removed_label(picture, removed.label).text);
        if (removed.links > 0) {
            link_field(picture, ids[i], removed.links == 2 ? "rlink" : "link", next, Line::removed);
        }
        close_box(picture);
        // Linked to nothing shown, it goes at the far end, where a last node was; else its link
        // onward keeps it just before the node it led to (in a row: beside the node before it).
        if (shape_at(picture, next) == nullptr) {
            std::fprintf(picture->dot, "  { rank=max; %s; }\n", ids[i]);
        }
    }
}

void mark_element(const void* element, Mark mark) {
    for (int i = 0; i < mark_count; i++) {
        if (marks[i].element == element) {
            marks[i].mark = mark;
            return;
        }
    }
    if (mark_count == kMostMarks) return;
    marks[mark_count++] = {element, mark};
}

Mark mark_of(const void* element) {
    for (int i = 0; i < mark_count; i++) {
        if (marks[i].element == element) return marks[i].mark;
    }
    return Mark::none;
}

namespace {

void note_removed_node(const void* node, int links, const void* llink, const char* label, const void* next) {
    mark_element(node, Mark::none);  // its address may come back with a new node
    if (removed_count == kMostMarks) return;
    RemovedNode& removed = removed_nodes[removed_count++];
    removed.node = node;
    copy_text(removed.label, label, sizeof removed.label);
    removed.links = links;
    removed.llink = llink;
    removed.next = next;
}

}  // namespace

void mark_removed_node(const void* node, const char* label, const void* next) {
    note_removed_node(node, 1, nullptr, label, next);
}

void mark_removed_two_link_node(const void* node, const void* llink, const char* label, const void* rlink) {
    note_removed_node(node, 2, llink, label, rlink);
}

void mark_removed_element(const void* element, const char* label) {
    note_removed_node(element, 0, nullptr, label, nullptr);
}

void forget_removed_nodes() {
    removed_count = 0;
}

}  // namespace jaryo::dot

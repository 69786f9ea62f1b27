// The captions of the three lists' pictures (for their drawing only): what the operations since
// the last picture did, read from the marks of the nodes and from the deletions noted, as
// "수 뒤에 금 삽입" or "일 삭제".
#pragma once

#include <cstdio>
#include <cstring>

#include "pictures/dot.h"

namespace jaryo::list_captions {

// Appends `text` to `caption` (room for `room` bytes), after ", " when `caption` has a text already.
inline void append_name(char* caption, std::size_t room, const char* text) {
    const std::size_t used = std::strlen(caption);
    if (used + 1 < room) std::snprintf(caption + used, room - used, "%s%s", used == 0 ? "" : ", ", text);
}

// The data of the nodes deleted since the last picture, as "월, 수".
inline char deleted_names[128];

// Notes the data of a node about to be deleted, for the caption of the next picture.
inline void note_deleted(const char* data) {
    append_name(deleted_names, sizeof deleted_names, data);
}

// Sets the caption of the picture of a list named `name` whose nodes run from `first` on, each
// next one given by `next(node)` (null, or `first` again, at the end): the nodes found, inserted
// and deleted since the last picture, or the list's name when nothing happened to it.
template <typename Node, typename Next>
void write_list_caption(dot::Picture* picture, const char* name, const Node* first, Next next) {
    char found[128] = "";
    char added[128] = "";
    for (const Node* node = first; node != nullptr;) {
        if (dot::mark_of(node) == dot::Mark::found) append_name(found, sizeof found, node->data);
        if (dot::mark_of(node) == dot::Mark::added) append_name(added, sizeof added, node->data);
        node = next(node);
        if (node == first) break;
    }
    char caption[512];
    const char* deleted = deleted_names;
    if (added[0] != '\0' && found[0] != '\0') {
        std::snprintf(caption, sizeof caption, "%s 뒤에 %s 삽입", found, added);
    } else if (added[0] != '\0') {
        std::snprintf(caption, sizeof caption, "%s 삽입", added);
    } else if (found[0] != '\0') {
        std::snprintf(caption, sizeof caption, "%s 탐색: 찾음", found);
    } else if (deleted[0] != '\0') {
        std::snprintf(caption, sizeof caption, "%s 삭제", deleted);
    } else {
        std::snprintf(caption, sizeof caption, "%s", name);
    }
    dot::set_caption(picture, caption);
    deleted_names[0] = '\0';
}

}  // namespace jaryo::list_captions

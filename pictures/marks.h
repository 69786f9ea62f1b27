// The marks: noted as the operations happen and shown in the next picture, then forgotten, so
// that each picture shows what happened since the one before.
// Part of the picture runtime; pictures/dot.h gathers its parts.
#pragma once

#include "pictures/palette.h"

namespace jaryo::dot {

// Notes that `element` (a node or an array element) has just been found, added, compared...
// A later mark of the same element replaces the earlier one.
void mark_element(const void* element, Mark mark);

// The mark noted for `element` since the last picture, or Mark::none.
Mark mark_of(const void* element);

// Notes a node that is about to be freed, to be shown in the next picture as a removed node
// holding `label`, its link still drawn to `next` when that is in the picture.
void mark_removed_node(const void* node, const char* label, const void* next);

// The same for a node with two links (see draw_two_link_node).
void mark_removed_two_link_node(const void* node, const void* llink, const char* label, const void* rlink);

// Notes an element just taken out of an array that keeps no place for it (a heap's root), to
// be shown in the next picture as a removed box holding `label`. `element` is the place it is
// known by: the array's cell it left, or the one given up.
void mark_removed_element(const void* element, const char* label);

// Forgets the removed nodes noted since the last picture, so that finish_picture does not draw
// them: for a picture that shows what was taken out in a way of its own (radix sort's buckets,
// each emptied in its own row).
void forget_removed_nodes();

}  // namespace jaryo::dot

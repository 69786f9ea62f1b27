// The palette of the pictures: the marks, what each means, the colour it is shown in and the
// words a legend names it by (pictures/PALETTE.md).
// Part of the picture runtime; pictures/dot.h gathers its parts.
#pragma once

#include "pictures/picture_files.h"

namespace jaryo::dot {

// What has just happened to an element, shown by its colour and named in the legend below
// the picture. Each colour has one meaning in every picture (pictures/PALETTE.md); a lesson
// may name it by a word of its own, one of the words the palette lists for that meaning.
enum class Mark {
    none,
    found,     // the result of the step: the element a search found, a vertex just visited,
               // the top or front a peek looked at, the element just printed
    added,     // just inserted, pushed or written
    removed,   // just deleted or popped
    compared,  // looked at in this step: compared, moved, being read
    waiting,   // reached but not done yet: a vertex on a search's stack or in its queue
    settled,   // the part of the work already done: in its final place, visited, read
    unused,    // out of play: a place that holds no element now, cells outside the range searched
};

// The name of a mark (the class of its shapes in the SVG: "found", "added", ...; "plain" for
// none) and the colour it fills them with, the same in every picture.
const char* mark_name(Mark mark);
const char* mark_fill(Mark mark);

// The words a legend may name `mark` by (UTF-8), its usual word first, ended by a null.
const char* const* mark_words(Mark mark);

// Names `mark` in this picture's legend by `word` instead of its usual word.
void name_mark(Picture* picture, Mark mark, const char* word);

}  // namespace jaryo::dot

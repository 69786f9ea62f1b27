// The captions of the pictures: what each says it shows.
// Part of the picture runtime; pictures/dot.h gathers its parts.
#pragma once

#include "pictures/picture_files.h"

namespace jaryo::dot {

// A short text saying what the picture shows, for pictures.tsv (and the page beside it).
void set_caption(Picture* picture, const char* caption);

// The caption of a picture whose step noted none (note_caption): the structure's name, for a
// draw function whose hooks note what each operation did ("순차 스택" before any push).
void default_caption(Picture* picture, const char* caption);

// The same, the caption written printf-style: format_caption(picture, "%d학년", year).
void format_caption(Picture* picture, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// Notes what has just happened, printf-style (CP949, as the program's texts), for the caption
// of the next picture ("pop → %d"), unless its draw function sets one (set_caption); what is
// noted more than once before a picture is joined by commas: "push 1, push 2". Forgotten
// after the picture, as the marks are.
void note_caption(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Marks `element` as the one a peek read, and notes the one caption of every peek: `item` the
// element's text, `end` the end the peek reads at ("top", "front", "rear"), as
// "peek → 3: 꺼내지 않고 top의 원소만 봅니다".
void note_peek(const void* element, const char* end, const char* item);

// The particles (CP949) a caption puts after the number `n` read aloud: 이 or 가 ("60이 올라감", "75가
// 올라감"), and 으로 or 로 ("13으로 줄어듦", "7로 줄어듦").
const char* subject_particle(int n);
const char* toward_particle(int n);

}  // namespace jaryo::dot

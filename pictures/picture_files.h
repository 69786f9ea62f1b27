// The picture files: each picture a file DIR/NAME-NN.dot, and its line in DIR/pictures.tsv.
// Part of the picture runtime; pictures/dot.h gathers its parts.
#pragma once

namespace jaryo::dot {

// One picture being drawn.
struct Picture;

// Starts the next picture and returns it, or returns null when no picture is wanted (no
// JARYO_PICTURES) or its file cannot be written (one line on standard error says so).
Picture* start_picture();

// Finishes `picture` (null: nothing): the arrows, the removed nodes, the legend of the marks
// shown, and its line in pictures.tsv. The marks are forgotten afterwards.
void finish_picture(Picture* picture);

// Takes one picture drawn by draw(picture, given...).
template <typename Draw, typename... Given>
void take_picture(Draw draw, Given... given) {
    Picture* picture = start_picture();
    if (picture == nullptr) return;
    draw(picture, given...);
    finish_picture(picture);
}

}  // namespace jaryo::dot

// The picture files: each picture a file DIR/NAME-NN.dot, and its line in DIR/pictures.tsv.
// Part of the picture runtime; pictures/dot.h gathers its parts.
#pragma once

namespace jaryo::dot {

// One picture being drawn.
struct Picture;

// Starts the next picture and returns it, or returns null when no picture is wanted (no
// JARYO_PICTURES). A picture that cannot be written (its file not opened, a write or its
// close failing, and the same for its line in pictures.tsv) ends the drawing build: one line
// on standard error, "pictures: cannot write FILE: REASON", and status 1.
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

// Notes where the hook that runs now stands, for the pictures it takes: JARYO_PICTURE
// (pictures/picture.h) gives its __FILE__, below the source folder (lists/linked_list.cpp), and
// __LINE__.
void note_hook(const char* file, int line);

// Lets the step of `picture` run on to what the program prints after it, up to its next
// picture or its end, instead of ending where the picture was taken: for a picture taken in an
// operation whose result its caller prints on a line of its own ("peek Front item : F").
void hold_step(Picture* picture);

// Takes one picture drawn by draw(picture, given...) whose step holds what the program prints
// next (hold_step).
template <typename Draw, typename... Given>
void take_picture_with_next_line(Draw draw, Given... given) {
    Picture* picture = start_picture();
    if (picture == nullptr) return;
    hold_step(picture);
    draw(picture, given...);
    finish_picture(picture);
}

}  // namespace jaryo::dot

// Pictures of the structures, as Graphviz DOT: one visual language for every program.
//
// A picture is taken where a print shows a structure (see pictures/picture.h): take_picture
// flushes standard output, opens the next file DIR/NAME-NN.dot of the folder named by the
// environment variable JARYO_PICTURES, lets a draw function add its shapes and closes the
// file, noting in DIR/pictures.tsv where in the trace (and in the input) the picture belongs.
// Without JARYO_PICTURES nothing is drawn.
//
// The shapes (a node box, a named pointer, a row of array cells) are placed by the addresses
// of what they show: a node is known by the address of its struct, a cell by the address of
// its element, so an arrow is drawn to an address and lands on whatever shape holds it. An
// arrow to an address that no shape of the picture holds is left out.
//
// Every text handed to these functions is the program's own (CP949 bytes, or ASCII); the
// pictures hold it in UTF-8, every byte of it visible: a control character by its name in
// angle brackets (〈HT〉 for a Tab), a byte that starts no CP949 character by its hex digits
// (〈B0〉).
//
// A picture draws the first 500 nodes and vertices it is given and the first 1,024 cells of
// each run, so that Graphviz lays it out in well under a second; a line below it says how
// many it was given ("노드 30,000개 중 처음 500개만 그렸습니다"), and an arrow to a shape it
// left out ends in a "…".
//
// This header only gathers the runtime's parts, one header each: a draw file includes it and
// sees them all.
#pragma once

#include "pictures/captions.h"
#include "pictures/cells.h"
#include "pictures/graphs.h"
#include "pictures/layout.h"
#include "pictures/marks.h"
#include "pictures/memory.h"
#include "pictures/palette.h"
#include "pictures/picture_files.h"
#include "pictures/shapes.h"

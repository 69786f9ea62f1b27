// The picture hook: what a module writes where its print shows a structure, so that the
// drawing build of a program (bin/draw/NAME, compiled with JARYO_DRAWING) draws the structure
// at that moment and the program's own build (bin/NAME) stays exactly as it is.
//
//   void print_list(LinkedList* list) {
//       ...
//       std::printf(") \n");
//       JARYO_PICTURE(take_picture(draw_list, list));
//   }
//
// In the drawing build JARYO_PICTURE(statement) is the statement, which sees the names of
// pictures/dot.h; in the program's own build it is nothing at all, and the draw functions,
// declared and defined under #ifdef JARYO_DRAWING beside the prints, are not compiled.
#pragma once

#ifdef JARYO_DRAWING
#include "pictures/dot.h"
#define JARYO_PICTURE(...)            \
    do {                              \
        using namespace ::jaryo::dot; \
        __VA_ARGS__;                  \
    } while (0)
#else
#define JARYO_PICTURE(...)
#endif

// The drawing names (pictures/dot.h), which a module's drawing section uses.
namespace jaryo::dot {}

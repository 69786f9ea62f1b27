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
// pictures/dot.h; in the program's own build it is nothing at all. The draw functions the hook
// names stand beside the module in NAME_draw.h and NAME_draw.cpp, which only the drawing build
// compiles and includes (see "The drawing build" in cmake/Jaryo.cmake). A hook only draws or
// notes marks: it never changes what the program holds or prints.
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

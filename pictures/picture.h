// The picture hook: what a module writes where something happens that its pictures show, so
// that the drawing build of a program (bin/draw/NAME, compiled with JARYO_DRAWING) draws it and
// the program's own build (bin/NAME) stays exactly as it is. A hook is one line that names the
// event with the program's own values, and nothing more:
//
//   #include "pictures/picture.h"
//   #ifdef JARYO_DRAWING
//   #include "lists/linked_list_draw.h"
//   #endif
//   ...
//   void print_list(LinkedList* list) {
//       ...
//       std::printf(") \n");
//       JARYO_PICTURE(list_shown(list));
//   }
//
// In the drawing build JARYO_PICTURE(event) notes the hook's file and line (pictures.tsv lists
// them with each picture the event takes, so that a page can show the line that made a step)
// and then calls the event, which sees the names of pictures/dot.h; in the program's own build
// it is nothing at all. The events stand beside the module in NAME_draw.h and NAME_draw.cpp,
// which only the drawing build compiles and includes: there they mark, caption and draw (see
// "The drawing build" in cmake/Jaryo.cmake). An event never changes what the program holds or
// prints.
#pragma once

#ifdef JARYO_DRAWING
#include "pictures/dot.h"
#define JARYO_PICTURE(...)                           \
    do {                                             \
        using namespace ::jaryo::dot;                \
        ::jaryo::dot::note_hook(__FILE__, __LINE__); \
        __VA_ARGS__;                                 \
    } while (0)
#else
#define JARYO_PICTURE(...)
#endif

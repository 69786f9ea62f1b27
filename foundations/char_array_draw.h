// The pictures of char_array (foundations/char_array_main.cpp), for the drawing build only.
#pragma once

#include "pictures/dot.h"

// The event of char_array: str has just been printed up to its first NUL. Takes the picture
// of its 20 bytes as a row of cells: the characters printed, and the NUL where printing stopped.
void printed(const char* str);

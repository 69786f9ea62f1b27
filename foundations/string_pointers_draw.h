// The pictures of string_pointers (foundations/string_pointers_main.cpp), for the drawing build only.
#pragma once

#include "pictures/dot.h"

// The events of string_pointers, each a picture of string1's 20 bytes with ptr1 and tail_ptr
// pointing into it (and string2 below it once it is a copy):
//   shown_from_tail: the text from tail_ptr on has just been printed, those bytes marked;
//   copied: all 20 bytes of string1 have just gone into string2;
//   changed_through_ptr1: bytes of string1 have just been written through ptr1, the bytes that
//   now differ from the copy in string2 marked.
void shown_from_tail(const char* string1, char* const* ptr1, char* const* tail_ptr);
void copied(const char* string1, const char* string2, char* const* ptr1, char* const* tail_ptr);
void changed_through_ptr1(const char* string1, const char* string2, char* const* ptr1, char* const* tail_ptr);

// Bracket matching with the linked stack: are the (), [] and {} of an expression paired and
// properly nested?
#pragma once

namespace jaryo::brackets {

// Returns 1 when every closing bracket of `expression` closes the most recent bracket still
// open, of the same kind, and none is left open; else 0. Every other character is skipped.
// Prints nothing. Brackets left on the stack by an early answer are never freed; the next
// call starts from an empty stack all the same.
int check_brackets(const char* expression);

}  // namespace jaryo::brackets

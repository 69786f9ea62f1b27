// Reading an integer typed at the keyboard, for the programs that read numbers.
#pragma once

namespace jaryo {

// Reads an integer typed at the keyboard as scanf("%d") does: blanks and line breaks are
// skipped, then an optional sign and the digits are read, and the first byte after them is
// left for the next read. Returns false, leaving `n` unchanged, when the input does not begin
// with a number (the byte that is not one is left unread) or when the number lies outside the
// range of int (all its digits are read). A failed read ends the program as read_byte
// (common/streams.h) says, so it is never taken for input that is not a number.
bool read_int(int* n);

}  // namespace jaryo

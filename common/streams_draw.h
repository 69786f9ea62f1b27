// What the drawing build notes of the keyboard: where each line of input began to be read, so
// that a lesson page can show every answer right after the prompt it answered.
#pragma once

namespace jaryo {

// The event of read_byte: it has just read `c`, a byte or EOF. When c is the first byte of a line
// of input, appends "output offset<TAB>input offset" to reads.tsv in the picture folder
// (JARYO_PICTURES): the bytes printed and read before that line. Without a picture folder, or
// when reads.tsv cannot be written, it notes nothing; the program runs on as it would.
void byte_read(int c);

}  // namespace jaryo

// Standard input and output that fail are failures, for every program of jaryo: a program
// whose output could not be written, or whose input failed with a read error rather than
// ending, prints one line naming the error on standard error and ends with status 1. The
// trace printed up to then is left as it was.
//
// Every program links stream_check.cpp, which checks both streams when the program ends;
// the keyboard readers read through read_byte, which stops at a failed read at once.
#pragma once

namespace jaryo {

// Returns the next byte of standard input as std::getchar does, or EOF at its end. A read
// error, or output already lost, ends the process as end_if_a_stream_failed says.
int read_byte();

// Ends the process with status 1 after one line on standard error (what was printed before
// is flushed first) when standard output could not be written or standard input failed with
// a read error; returns otherwise. Lost output is named before a failed read.
void end_if_a_stream_failed();

// Flushes standard output and then checks both streams as end_if_a_stream_failed does; every
// program runs it once as it ends.
void check_streams_at_exit();

}  // namespace jaryo

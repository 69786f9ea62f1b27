// What the test support needs from the platform beyond program_test.h: one per platform, in
// program_test_posix.cpp or program_test_windows.cpp.
#pragma once

#include <string>
#include <string_view>

namespace jaryo::test {

// JARYO_PROGRAM_WRAPPER, when set, is a command (words separated by blanks) that every program
// is started through, for example valgrind; null when unset or empty.
const char* program_wrapper();

// `cp949` decoded to UTF-8, each byte that does not start a CP949 character as \xNN.
std::string utf8_of_cp949(std::string_view cp949);

// `utf8` encoded in CP949, as the console bridge passes typed keys to a program; false when a
// character of it is not UTF-8 or has no CP949 form.
bool cp949_of_utf8(std::string_view utf8, std::string& cp949);

}  // namespace jaryo::test

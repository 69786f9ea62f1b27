// A header for cp949_copy_test.cpp: its literals reach the test through the converted copy.
#pragma once

inline const char* month_from_header() {
    return "월";
}

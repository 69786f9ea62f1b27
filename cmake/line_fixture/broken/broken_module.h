// A header with a Korean literal and, on line 9, a name that does not exist.
#pragma once

inline const char* month() {
    return "월";
}

inline int broken_in_header() {
    return missing_in_header;
}

// A source with Korean literals and, on line 11, a name that does not exist.
#include "broken/broken_module.h"

#include <cstdio>

void print_month() {
    std::printf("%s 요일\n", month());
}

int broken_in_source() {
    return missing_in_source;
}

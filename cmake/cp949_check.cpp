// Configure-time check: does this compiler write narrow literals as CP949?
// "월" (U+C6D4) must become the two bytes BF F9. Prints the bytes it got.
#include <cstdio>

int main() {
    const char month[] = "월";
    for (const char* p = month; *p != '\0'; ++p) {
        std::printf("%02X ", static_cast<unsigned char>(*p));
    }
    const bool ok = sizeof month == 3 && static_cast<unsigned char>(month[0]) == 0xBF &&
                    static_cast<unsigned char>(month[1]) == 0xF9;
    return ok ? 0 : 1;
}

// type_sizes: the size in bytes of one variable of each of five basic types and of a
// 100-element array of each, as this platform gives them (long is 8 bytes on 64-bit Linux
// and macOS, 4 bytes on Windows).
//
// Run it with ./run type_sizes. On 64-bit Linux its trace begins (a tab before each colon):
//
//    char c 크기 = 1     : char c_array 크기 =  100
//    int i 크기 = 4     : int i_array 크기 =  400
#include <cstdio>

int main() {
    // Declared only so that their sizes can be taken; sizeof never reads a variable.
    char c, c_array[100];
    int i, i_array[100];
    short s, s_array[100];
    float f, f_array[100];
    long l, l_array[100];

    // sizeof gives a size_t, printed with %zu; %4zu right-aligns the array size in four places.
    std::printf("\n char c 크기 = %zu \t: char c_array 크기 = %4zu", sizeof c, sizeof c_array);
    std::printf("\n int i 크기 = %zu \t: int i_array 크기 = %4zu", sizeof i, sizeof i_array);
    std::printf("\n short s 크기 = %zu \t: short s_array 크기 = %4zu", sizeof s, sizeof s_array);
    std::printf("\n float f 크기 = %zu \t: float f_array 크기 = %4zu", sizeof f, sizeof f_array);
    std::printf("\n long l 크기 = %zu \t: long l_array 크기 = %4zu", sizeof l, sizeof l_array);

    std::getchar();
    return 0;
}

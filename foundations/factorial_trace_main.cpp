// factorial_trace: the factorial of a number typed at the keyboard, computed by a recursive
// function that prints a line as each call begins and as it returns, so that the nesting of
// the calls shows in the trace. The result has exactly 32 bits: from 13 on it wraps around.
//
// Run it with ./run factorial_trace. Typing 4 shows:
//
//    정수를 입력하세요 : 4
//
//    fact(4) 함수 호출!
//    fact(3) 함수 호출!
//    fact(2) 함수 호출!
//    fact(1) 함수 호출!
//    fact(1) 값 1 반환!!
//    fact(2) 값 2 반환!!
//    fact(3) 값 6 반환!!
//    fact(4) 값 24 반환!!
//
//    4의 팩토리얼 값은 24입니다.
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "common/read_int.h"
#include "common/read_line.h"
#include "foundations/factorial.h"

using jaryo::read_char;
using jaryo::read_int;
using namespace jaryo::factorial;

int main() {
    int n = 0;

    std::printf("\n 정수를 입력하세요 : ");
    if (!read_int(&n)) {
        std::printf("\n\n 입력이 int 범위의 정수가 아닙니다.\n");
        return 1;
    }
    if (n > kLargestFactorialArgument) {
        std::printf("\n\n %d보다 큰 수의 팩토리얼은 계산하지 않습니다.\n", kLargestFactorialArgument);
        return 1;
    }

    std::int32_t result = fact(n);
    std::printf("\n\n %d의 팩토리얼 값은 %" PRId32 "입니다.\n", n, result);

    read_char();     // the line end typed after the number, LF or CR LF
    std::getchar();  // and one more key before the program ends
    return 0;
}

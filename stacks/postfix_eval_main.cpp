// postfix_eval: a postfix expression of one-digit operands evaluated with a stack of values.
//
// Run it with ./run postfix_eval. Its trace:
//   후위 표기식 : 35*62/-
//
//   연산 결과 => 12
#include <cstdio>

#include "stacks/postfix.h"

using namespace jaryo::postfix;

int main() {
    const char* expression = "35*62/-";
    std::printf("후위 표기식 : %s", expression);
    std::printf("\n\n연산 결과 => %d", evaluate_postfix(expression));
    std::getchar();
    return 0;
}

// bracket_check: whether the parentheses, square brackets and curly braces of an expression
// pair up, checked with a stack of the brackets still open.
//
// Run it with ./run bracket_check. Its trace:
//   {(A+B)-3}*5+[{cos(x+y)+7}-1]*4
//
//   수식의 괄호가 맞게 사용되었습니다!
#include <cstdio>

#include "stacks/brackets.h"

using namespace jaryo::brackets;

int main() {
    const char* expression = "{(A+B)-3}*5+[{cos(x+y)+7}-1]*4";
    std::printf("%s", expression);
    if (check_brackets(expression) == 1) {
        std::printf("\n\n수식의 괄호가 맞게 사용되었습니다!");
    } else {
        std::printf("\n\n수식의 괄호가 틀렸습니다!");
    }
    std::getchar();
    return 0;
}

// Postfix evaluation with the linked stack (see postfix.h).
#include "stacks/postfix.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pictures/picture.h"
#include "stacks/linked_stack.h"

#ifdef JARYO_DRAWING
#include "stacks/postfix_draw.h"
#endif

namespace jaryo::postfix {

using namespace jaryo::linked_stack;

namespace {

using Stack = LinkedStack<int>;  // the values not yet used by an operator

static_assert(sizeof(int) == sizeof(std::uint32_t), "the evaluator computes in 32-bit int");

// `left op right` for an operator `op`. The sum, difference and product are computed on the
// unsigned 32-bit patterns, where overflow is defined to wrap, and turned back into int.
int apply(char op, int left, int right) {
    std::uint32_t a = static_cast<std::uint32_t>(left);
    std::uint32_t b = static_cast<std::uint32_t>(right);
    switch (op) {
        case '+':
            return static_cast<int>(a + b);
        case '-':
            return static_cast<int>(a - b);
        case '*':
            return static_cast<int>(a * b);
        default:
            if (right == 0) {
                std::printf("\n\n Division by zero !\n");
                std::exit(1);
            }
            if (right == -1) return static_cast<int>(0u - a);  // INT_MIN / -1 wraps to INT_MIN
            return left / right;
    }
}

bool is_operator(char symbol) {
    return symbol == '+' || symbol == '-' || symbol == '*' || symbol == '/';
}

}  // namespace

int evaluate_postfix(const char* expression) {
    int length = static_cast<int>(std::strlen(expression));
    Stack::top = nullptr;  // an empty stack, whatever an earlier call left on it
    for (int i = 0; i < length; i++) {
        char symbol = expression[i];
        if (is_operator(symbol)) {
            int right = Stack::pop();  // pushed last, so it comes off first
            int left = Stack::pop();
            Stack::push(apply(symbol, left, right));
            JARYO_PICTURE(calculated(left, symbol, right));
        } else {
            Stack::push(symbol - '0');  // one digit; no check that it is one
        }
        JARYO_PICTURE(symbol_read(expression, i));
    }
    return Stack::pop();
}

}  // namespace jaryo::postfix

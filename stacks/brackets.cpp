// Bracket matching with the linked stack (see brackets.h).
#include "stacks/brackets.h"

#include <cstring>

#include "pictures/picture.h"
#include "stacks/linked_stack.h"

#ifdef JARYO_DRAWING
#include "stacks/brackets_draw.h"
#endif

namespace jaryo::brackets {

using namespace jaryo::linked_stack;

namespace {

using Stack = LinkedStack<char>;  // the opening brackets still waiting for their partner

// The opening bracket that `closing` must find on top of the stack.
char partner_of(char closing) {
    if (closing == ')') return '(';
    if (closing == ']') return '[';
    return '{';
}

}  // namespace

int check_brackets(const char* expression) {
    int length = static_cast<int>(std::strlen(expression));
    Stack::top = nullptr;  // an empty stack, whatever an earlier call left on it
    for (int i = 0; i < length; i++) {
        char symbol = expression[i];
        switch (symbol) {
            case '(':
            case '[':
            case '{':
                Stack::push(symbol);
                JARYO_PICTURE(bracket_read(expression, i));
                break;
            case ')':
            case ']':
            case '}':
                if (Stack::top == nullptr) return 0;  // nothing is open for it to close
                if (Stack::pop() != partner_of(symbol)) return 0;
                JARYO_PICTURE(bracket_read(expression, i));
                break;
            default:
                break;  // letters, digits, operators, blanks and Korean text do not count
        }
    }
    return Stack::top == nullptr ? 1 : 0;  // 1 only when every opening bracket was closed
}

}  // namespace jaryo::brackets

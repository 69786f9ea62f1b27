// The pictures of postfix evaluation (see postfix_draw.h).
#include "stacks/postfix_draw.h"

#include <cstdio>

#include "stacks/linked_stack.h"

namespace jaryo::postfix {

using namespace jaryo::dot;
using namespace jaryo::linked_stack;

namespace {

// The operation of the operator just read, as "3 * 5 = 15", for the next picture's caption
// (empty after a digit).
char operation[96] = "";

}  // namespace

void draw_reading(Picture* picture, const char* expression, int read) {
    default_caption(picture, "후위 표기식 계산: 수식과 스택");
    if (operation[0] != '\0') set_caption(picture, operation);
    operation[0] = '\0';
    draw_with_expression<int>(picture, expression, read);  // the stack of postfix.cpp
}

void calculated(int left, char op, int right) {
    std::snprintf(operation, sizeof operation, "%d %c %d = %d: 두 수를 꺼내 계산한 값을 넣습니다", left, op,
                  right, LinkedStack<int>::top->data);
}

void symbol_read(const char* expression, int read) {
    take_picture(draw_reading, expression, read);
}

}  // namespace jaryo::postfix

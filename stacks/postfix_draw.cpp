// The pictures of postfix evaluation (see postfix_draw.h).
#include "stacks/postfix_draw.h"

#include "stacks/linked_stack.h"

namespace jaryo::postfix {

using namespace jaryo::dot;
using namespace jaryo::linked_stack;

void draw_reading(Picture* picture, const char* expression, int read) {
    default_caption(picture, "후위 표기식 계산: 수식과 스택");
    draw_with_expression<int>(picture, expression, read);  // the stack of postfix.cpp
}

}  // namespace jaryo::postfix

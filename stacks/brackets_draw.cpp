// The pictures of bracket matching (see brackets_draw.h).
#include "stacks/brackets_draw.h"

#include "stacks/linked_stack.h"

namespace jaryo::brackets {

using namespace jaryo::dot;
using namespace jaryo::linked_stack;

void draw_reading(Picture* picture, const char* expression, int read) {
    default_caption(picture, "괄호 검사: 수식과 스택");
    draw_with_expression<char>(picture, expression, read);  // the stack of brackets.cpp
}

void bracket_read(const char* expression, int read) {
    take_picture(draw_reading, expression, read);
}

}  // namespace jaryo::brackets

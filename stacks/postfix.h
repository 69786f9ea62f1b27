// Postfix evaluation with the linked stack: one-digit operands and the four integer
// operators, in 32-bit signed arithmetic.
#pragma once

namespace jaryo::postfix {

// Returns the value of `expression`, read from left to right: "+", "-", "*" and "/" take the
// two values pushed last (the right operand on top) and push their result; every other
// character pushes its code minus that of '0'. Sums, differences and products that do not fit
// in 32 bits wrap around; division truncates toward zero. A missing operand is taken as 0 after
// the stack prints "\n\n Stack is empty !\n"; an empty expression gives 0 the same way.
// Division by zero prints "\n\n Division by zero !\n" and ends the process with status 1.
// Values left below the result are never freed; the next call starts from an empty stack.
int evaluate_postfix(const char* expression);

}  // namespace jaryo::postfix

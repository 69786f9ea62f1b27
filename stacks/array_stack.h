// The array stack: at most STACK_SIZE integers in an array of static storage, element 0 at the
// bottom. A program holds this one stack; its operations take no stack argument.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "stacks/array_stack_draw.h"
#endif

namespace jaryo::array_stack {

inline constexpr int STACK_SIZE = 100;

inline int stack[STACK_SIZE];  // stack[0] to stack[top] are in use; popped values stay behind
inline int top = -1;           // index of the top element; -1 while the stack is empty

// Returns 1 when the stack holds no element, else 0.
inline int is_stack_empty() {
    return top == -1 ? 1 : 0;
}

// Returns 1 when all STACK_SIZE places are taken, else 0.
inline int is_stack_full() {
    return top == STACK_SIZE - 1 ? 1 : 0;
}

// Puts `item` on top. A full stack prints "\n\n Stack is FULL! \n" and drops the item.
inline void push(int item) {
    if (is_stack_full()) {
        std::printf("\n\n Stack is FULL! \n");
        return;
    }
    stack[++top] = item;  // top moves up first, then the item goes into the new place
    JARYO_PICTURE(pushed(top));
}

// Removes the top element and returns it. An empty stack prints "\n\n Stack is Empty!!\n"
// and returns 0.
inline int pop() {
    if (is_stack_empty()) {
        std::printf("\n\n Stack is Empty!!\n");
        return 0;
    }
    JARYO_PICTURE(popped(top));
    return stack[top--];  // the element is read before top moves down
}

// Returns the top element and leaves the stack as it is. An empty stack prints
// "\n\n Stack is Empty !\n" and ends the process with status 1.
inline int peek() {
    if (is_stack_empty()) {
        std::printf("\n\n Stack is Empty !\n");
        std::exit(1);
    }
    JARYO_PICTURE(peeked(top));
    return stack[top];
}

// Prints the elements from the bottom up, each followed by a blank: "\n STACK [ 1 2 3 ] ",
// an empty stack "\n STACK [ ] ". No final line break.
inline void print_stack() {
    std::printf("\n STACK [ ");
    for (int i = 0; i <= top; i++) std::printf("%d ", stack[i]);
    std::printf("] ");
    JARYO_PICTURE(stack_shown());
}

}  // namespace jaryo::array_stack

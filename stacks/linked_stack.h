// The linked stack: a stack kept as a chain of nodes from its top element down to its bottom.
// Each program holds exactly one stack, reached through `top`, with the element type it
// chooses once by naming its stack:
//
//   #include "stacks/linked_stack.h"
//
//   using Stack = LinkedStack<int>;  // this program's one stack, of int elements
//
//   Stack::top = nullptr;  // start with an empty stack
//   Stack::push(1);
//   int item = Stack::pop();
//
// Every operation works on that one stack, so none of them takes a stack argument.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "common/allocate.h"
#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "stacks/linked_stack_draw.h"
#endif

namespace jaryo::linked_stack {

// One element and the link to the element below it (null in the bottom node).
template <typename T>
struct StackNode {
    T data;
    StackNode* link;
};

// The program's one stack of T elements and its operations.
template <typename T>
struct LinkedStack {
    // The top node; null while the stack is empty. A user may set it to null to start over:
    // the nodes it held are then simply left behind, never freed.
    static inline StackNode<T>* top = nullptr;

    // Returns 1 when the stack holds no element, else 0.
    static int is_stack_empty() { return top == nullptr ? 1 : 0; }

    // Puts `item` on top of the stack in a new node, which pop frees.
    static void push(T item) {
        StackNode<T>* node = allocate_record<StackNode<T>>();
        node->data = item;
        node->link = top;  // the old top lies under the new node
        top = node;
        JARYO_PICTURE(pushed(node));
    }

    // Removes the top element, frees its node and returns the element. On an empty stack it
    // prints "\n\n Stack is empty !\n" and returns 0 (the null character for a char stack).
    static T pop() {
        StackNode<T>* old = top;
        if (is_stack_empty()) {
            print_empty_message();
            return T{};
        }
        T item = old->data;
        top = old->link;  // the node below becomes the top before the old one is freed
        JARYO_PICTURE(popped(old));
        std::free(old);
        return item;
    }

    // Returns the top element and leaves the stack as it is. On an empty stack it prints
    // "\n\n Stack is empty !\n" and returns 0.
    static T peek() {
        if (is_stack_empty()) {
            print_empty_message();
            return T{};
        }
        JARYO_PICTURE(peeked(top));
        return top->data;
    }

    // Prints the elements from the top down, each followed by a blank: the stack 3 over 2
    // over 1 prints "\n STACK [ 3 2 1 ] ", an empty one "\n STACK [ ] ". No final line break.
    static void print_stack() {
        std::printf("\n STACK [ ");
        for (StackNode<T>* p = top; p != nullptr; p = p->link) std::printf("%d ", p->data);
        std::printf("] ");
        JARYO_PICTURE(stack_shown(top));
    }

    // The one failure message of pop and peek.
    static void print_empty_message() { std::printf("\n\n Stack is empty !\n"); }
};

}  // namespace jaryo::linked_stack

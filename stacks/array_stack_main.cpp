// array_stack: a stack of integers in an array; three pushes, a peek and three pops, the
// stack printed from the bottom up after each.
//
// Run it with ./run array_stack. Its trace begins:
//
//   ** 순차 스택 연산 **
//
//    STACK [ ]
//    STACK [ 1 ]
//    STACK [ 1 2 ]
#include <cstdio>

#include "stacks/array_stack.h"

using namespace jaryo::array_stack;

int main() {
    std::printf("\n** 순차 스택 연산 **\n");
    print_stack();
    push(1);
    print_stack();
    push(2);
    print_stack();
    push(3);
    print_stack();

    int item = peek();
    print_stack();
    std::printf("peek => %d", item);

    item = pop();
    print_stack();
    std::printf("\t pop  => %d", item);
    item = pop();
    print_stack();
    std::printf("\t pop  => %d", item);
    item = pop();
    print_stack();
    std::printf("\t pop  => %d", item);

    std::getchar();
    return 0;
}

// linked_stack: a stack of integers as a chain of nodes; three pushes, a peek and three pops,
// the stack printed from the top down after each.
//
// Run it with ./run linked_stack. Its trace begins:
//
//   ** 연결 스택 연산 **
//
//    STACK [ ]
//    STACK [ 1 ]
//    STACK [ 2 1 ]
#include <cstdio>

#include "stacks/linked_stack.h"

using namespace jaryo::linked_stack;

using Stack = LinkedStack<int>;  // this program's one stack, of int elements

int main() {
    Stack::top = nullptr;
    std::printf("\n** 연결 스택 연산 **\n");
    Stack::print_stack();
    Stack::push(1);
    Stack::print_stack();
    Stack::push(2);
    Stack::print_stack();
    Stack::push(3);
    Stack::print_stack();

    int item = Stack::peek();
    Stack::print_stack();
    std::printf("peek => %d", item);

    item = Stack::pop();
    Stack::print_stack();
    std::printf("\t pop  => %d", item);
    item = Stack::pop();
    Stack::print_stack();
    std::printf("\t pop  => %d", item);
    item = Stack::pop();
    Stack::print_stack();
    std::printf("\t pop  => %d", item);

    std::getchar();
    return 0;
}

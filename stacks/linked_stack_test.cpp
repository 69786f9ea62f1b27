// The linked stack in its two element types: the cases its programs never reach.
#include "stacks/linked_stack.h"

#include <string>

#include "testing/program_test.h"

namespace {

using namespace jaryo::linked_stack;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

using IntStack = LinkedStack<int>;
using CharStack = LinkedStack<char>;

const char kEmptyMessage[] = "\n\n Stack is empty !\n";

std::string shown() {
    return capture_output([] { IntStack::print_stack(); });
}

TEST(LinkedStack, PrintsFromTheTopAndPopsInReverseOrder) {
    IntStack::top = nullptr;
    EXPECT_TRUE(same_bytes("\n STACK [ ] ", shown()));
    IntStack::push(1);
    IntStack::push(2);
    IntStack::push(3);
    EXPECT_TRUE(same_bytes("\n STACK [ 3 2 1 ] ", shown()));
    EXPECT_EQ(IntStack::pop(), 3);
    EXPECT_EQ(IntStack::pop(), 2);
    EXPECT_EQ(IntStack::pop(), 1);
    EXPECT_EQ(IntStack::top, nullptr);
    EXPECT_EQ(IntStack::is_stack_empty(), 1);
}

TEST(LinkedStack, PopAndPeekOnEmptyPrintTheMessageAndReturnZero) {
    IntStack::top = nullptr;
    int popped = -1, peeked = -1;
    EXPECT_TRUE(same_bytes(kEmptyMessage, capture_output([&popped] { popped = IntStack::pop(); })));
    EXPECT_TRUE(same_bytes(kEmptyMessage, capture_output([&peeked] { peeked = IntStack::peek(); })));
    EXPECT_EQ(popped, 0);
    EXPECT_EQ(peeked, 0);
    EXPECT_TRUE(same_bytes("\n STACK [ ] ", shown()));

    IntStack::push(-5);  // after an empty pop the stack works as a fresh one
    EXPECT_EQ(IntStack::is_stack_empty(), 0);
    EXPECT_TRUE(same_bytes("\n STACK [ -5 ] ", shown()));
    EXPECT_EQ(IntStack::pop(), -5);
}

TEST(LinkedStack, PeekLeavesTheStackAsItIs) {
    IntStack::top = nullptr;
    IntStack::push(8);
    IntStack::push(9);
    EXPECT_EQ(IntStack::peek(), 9);
    EXPECT_EQ(IntStack::peek(), 9);
    EXPECT_TRUE(same_bytes("\n STACK [ 9 8 ] ", shown()));
    IntStack::pop();
    IntStack::pop();
}

TEST(LinkedStack, ResettingTopEmptiesTheStackAtOnce) {
    IntStack::top = nullptr;
    IntStack::push(1);
    IntStack::push(2);
    IntStack::top = nullptr;  // the two nodes are left behind
    EXPECT_EQ(IntStack::is_stack_empty(), 1);
    EXPECT_TRUE(same_bytes("\n STACK [ ] ", shown()));
}

// The char stack is a stack of its own, and its empty pop gives the null character.
TEST(LinkedStack, CharStackIsSeparateAndPopsNullWhenEmpty) {
    IntStack::top = nullptr;
    CharStack::top = nullptr;
    IntStack::push(1);
    CharStack::push('[');
    CharStack::push('(');
    EXPECT_EQ(CharStack::pop(), '(');
    EXPECT_EQ(CharStack::pop(), '[');
    char item = 'x';
    EXPECT_TRUE(same_bytes(kEmptyMessage, capture_output([&item] { item = CharStack::pop(); })));
    EXPECT_EQ(item, '\0');
    EXPECT_EQ(IntStack::pop(), 1);
}

}  // namespace

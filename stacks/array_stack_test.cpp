// The array stack: its capacity and its three failure messages, which the program never meets.
#include "stacks/array_stack.h"

#include <string>

#include "testing/program_test.h"

namespace {

using namespace jaryo::array_stack;

using jaryo::test::capture_output;
using jaryo::test::ran_as;
using jaryo::test::run_in_child;
using jaryo::test::same_bytes;

// Each test starts from an empty stack.
class ArrayStack : public testing::Test {
   protected:
    // The stack is one global shared by the tests, so resetting top is enough: old values stay in
    // the array, but nothing at or below top refers to them.
    void SetUp() override { top = -1; }
};

std::string shown() {
    return capture_output([] { print_stack(); });
}

TEST_F(ArrayStack, PrintsFromTheBottomAndPopsFromTheTop) {
    EXPECT_TRUE(same_bytes("\n STACK [ ] ", shown()));
    push(1);
    push(2);
    push(3);
    EXPECT_TRUE(same_bytes("\n STACK [ 1 2 3 ] ", shown()));
    EXPECT_EQ(pop(), 3);
    EXPECT_EQ(pop(), 2);
    EXPECT_TRUE(same_bytes("\n STACK [ 1 ] ", shown()));
}

TEST_F(ArrayStack, HoldsOneHundredAndDropsTheNext) {
    for (int i = 1; i <= STACK_SIZE; i++) {
        // A push that succeeds prints nothing, so any output here means an item was refused too
        // early.
        EXPECT_TRUE(same_bytes("", capture_output([i] { push(i); })));
    }
    EXPECT_EQ(is_stack_full(), 1);
    EXPECT_TRUE(same_bytes("\n\n Stack is FULL! \n", capture_output([] { push(101); })));
    // Still 100, so the refused 101 neither replaced the top element nor moved top.
    EXPECT_EQ(peek(), 100);
    for (int i = STACK_SIZE; i >= 1; i--) ASSERT_EQ(pop(), i);
    EXPECT_EQ(is_stack_empty(), 1);
}

TEST_F(ArrayStack, PopOnEmptyPrintsItsMessageAndReturnsZero) {
    // Starts at a value other than 0, so the 0 checked below must come from pop.
    int item = -1;
    EXPECT_TRUE(same_bytes("\n\n Stack is Empty!!\n", capture_output([&item] { item = pop(); })));
    EXPECT_EQ(item, 0);
    push(7);  // the stack works on as a fresh one
    EXPECT_TRUE(same_bytes("\n STACK [ 7 ] ", shown()));
}

TEST_F(ArrayStack, PeekLeavesTheStackAsItIs) {
    push(4);
    push(5);
    EXPECT_EQ(peek(), 5);
    // Had the first peek removed the 5, this one would return 4.
    EXPECT_EQ(peek(), 5);
    EXPECT_TRUE(same_bytes("\n STACK [ 4 5 ] ", shown()));
}

TEST_F(ArrayStack, PeekOnEmptyEndsTheProcessAfterItsMessage) {
    // peek ends its process through std::exit, so it runs in a child to keep the test program
    // alive. Had it returned, "after peek" would join the output and break the comparison.
    auto run = run_in_child([] {
        peek();
        std::printf("after peek");
    });
    EXPECT_TRUE(ran_as(run, "\n\n Stack is Empty !\n", 1));
}

}  // namespace

// The linear queue: how it fills up for good, and its two empty-queue outcomes.
#include "queues/linear_queue.h"

#include <string>

#include "testing/program_test.h"

namespace {

using namespace jaryo::linear_queue;

using jaryo::test::capture_output;
using jaryo::test::ran_as;
using jaryo::test::run_in_child;
using jaryo::test::same_bytes;

std::string shown(ArrayQueue* Q) {
    return capture_output([Q] { print_queue(Q); });
}

// A queue holding `letters`, inserted in order.
ArrayQueue* queue_of(const char* letters) {
    ArrayQueue* Q = create_queue();
    for (const char* p = letters; *p != '\0'; p++) enqueue(Q, *p);
    return Q;
}

TEST(LinearQueue, PrintsEmptyAndFullQueues) {
    EXPECT_TRUE(same_bytes(" Queue : [ ]", shown(create_queue())));
    EXPECT_TRUE(same_bytes(" Queue : [  A  B  C  D ]", shown(queue_of("ABCD"))));
}

TEST(LinearQueue, FourInsertionsFillItAndTheFifthIsRefused) {
    ArrayQueue* Q = create_queue();
    for (char letter : {'A', 'B', 'C', 'D'}) {
        EXPECT_TRUE(same_bytes("", capture_output([Q, letter] { enqueue(Q, letter); })));
    }
    EXPECT_TRUE(same_bytes(" Queue is full! ", capture_output([Q] { enqueue(Q, 'E'); })));
    EXPECT_TRUE(same_bytes(" Queue : [  A  B  C  D ]", shown(Q)));
}

// Neither index ever moves back: once rear has reached the last slot, an empty queue still
// reports itself full.
TEST(LinearQueue, StaysFullAfterBeingEmptied) {
    ArrayQueue* Q = queue_of("ABCD");
    std::string taken;
    for (int i = 0; i < 4; i++) taken += dequeue(Q);
    EXPECT_EQ(taken, "ABCD");
    EXPECT_TRUE(same_bytes(" Queue : [ ]", shown(Q)));
    EXPECT_TRUE(same_bytes(" Queue is full! ", capture_output([Q] { enqueue(Q, 'E'); })));
    EXPECT_TRUE(same_bytes(" Queue : [ ]", shown(Q)));
}

// An empty dequeue removes nothing and returns the null character.
TEST(LinearQueue, DequeueOnEmptyPrintsItsMessageAndReturnsNull) {
    ArrayQueue* Q = queue_of("A");
    dequeue(Q);
    char item = 'x';
    EXPECT_TRUE(same_bytes(" Queue is empty! ", capture_output([Q, &item] { item = dequeue(Q); })));
    EXPECT_EQ(item, '\0');
    enqueue(Q, 'B');
    EXPECT_TRUE(same_bytes(" Queue : [  B ]", shown(Q)));
}

TEST(LinearQueue, PeekLeavesTheQueueAsItIs) {
    ArrayQueue* Q = queue_of("AB");
    dequeue(Q);
    enqueue(Q, 'C');
    EXPECT_EQ(peek_queue(Q), 'B');
    EXPECT_EQ(peek_queue(Q), 'B');
    EXPECT_TRUE(same_bytes(" Queue : [  B  C ]", shown(Q)));
}

TEST(LinearQueue, PeekOnEmptyEndsTheProcessAfterItsMessage) {
    for (const char* letters : {"", "AB"}) {
        SCOPED_TRACE(letters);
        ArrayQueue* Q = queue_of(letters);
        while (Q->front != Q->rear) dequeue(Q);
        auto run = run_in_child([Q] {
            peek_queue(Q);
            std::printf("after peek");
        });
        EXPECT_TRUE(ran_as(run, " Queue is empty! ", 1));
    }
}

}  // namespace

// The circular queue: full at three letters, wrapping across the end of its array, and its
// empty-queue outcome.
#include "queues/circular_queue.h"

#include <string>

#include "testing/program_test.h"

namespace {

using namespace jaryo::circular_queue;

using jaryo::test::capture_output;
using jaryo::test::ran_as;
using jaryo::test::run_in_child;
using jaryo::test::same_bytes;

std::string shown(CircularQueue* Q) {
    return capture_output([Q] { print_queue(Q); });
}

// A queue holding `letters`, inserted in order.
CircularQueue* queue_of(const char* letters) {
    CircularQueue* Q = create_queue();
    for (const char* p = letters; *p != '\0'; p++) enqueue(Q, *p);
    return Q;
}

TEST(CircularQueue, PrintsAnEmptyQueue) {
    EXPECT_TRUE(same_bytes(" Circular Queue : [ ] ", shown(create_queue())));
}

TEST(CircularQueue, ThreeInsertionsFillItAndTheFourthIsRefused) {
    CircularQueue* Q = create_queue();
    for (char letter : {'A', 'B', 'C'}) {
        EXPECT_TRUE(same_bytes("", capture_output([Q, letter] { enqueue(Q, letter); })));
    }
    EXPECT_TRUE(same_bytes("  Circular Queue is full! ", capture_output([Q] { enqueue(Q, 'D'); })));
    EXPECT_TRUE(same_bytes(" Circular Queue : [  A  B  C ] ", shown(Q)));
}

// Letters go round the array: after two deletions, rear wraps from slot 3 to slots 0 and 1,
// and the full queue still prints front to rear across the end of the array.
TEST(CircularQueue, WrapsAroundTheEndOfTheArray) {
    CircularQueue* Q = queue_of("ABC");
    EXPECT_EQ(dequeue(Q), 'A');
    EXPECT_EQ(dequeue(Q), 'B');
    enqueue(Q, 'D');
    enqueue(Q, 'E');
    EXPECT_TRUE(same_bytes(" Circular Queue : [  C  D  E ] ", shown(Q)));
    EXPECT_TRUE(same_bytes("  Circular Queue is full! ", capture_output([Q] { enqueue(Q, 'F'); })));
    EXPECT_EQ(peek_queue(Q), 'C');
    std::string taken;
    for (int i = 0; i < 3; i++) taken += dequeue(Q);
    EXPECT_EQ(taken, "CDE");
    EXPECT_TRUE(same_bytes(" Circular Queue : [ ] ", shown(Q)));
}

// Round after round of two insertions and two deletions, the queue never calls itself full
// and gives the letters back in order.
TEST(CircularQueue, NeverFullWithFewerThanThreeLetters) {
    CircularQueue* Q = create_queue();
    std::string taken;
    std::string printed;
    for (char letter = 'A'; letter <= 'Z'; letter += 2) {
        printed += capture_output([Q, letter] {
            enqueue(Q, letter);
            enqueue(Q, static_cast<char>(letter + 1));
        });
        taken += dequeue(Q);
        taken += dequeue(Q);
    }
    EXPECT_TRUE(same_bytes("", printed));
    EXPECT_EQ(taken, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(CircularQueue, PeekLeavesTheQueueAsItIs) {
    CircularQueue* Q = queue_of("AB");
    EXPECT_EQ(peek_queue(Q), 'A');
    EXPECT_EQ(peek_queue(Q), 'A');
    EXPECT_TRUE(same_bytes(" Circular Queue : [  A  B ] ", shown(Q)));
}

TEST(CircularQueue, DequeueAndPeekOnEmptyEndTheProcessAfterTheMessage) {
    CircularQueue* emptied = queue_of("ABC");
    for (int i = 0; i < 3; i++) dequeue(emptied);
    for (CircularQueue* Q : {create_queue(), emptied}) {
        for (auto operation : {dequeue, peek_queue}) {
            auto run = run_in_child([Q, operation] {
                operation(Q);
                std::printf("after the operation");
            });
            EXPECT_TRUE(ran_as(run, " Circular Queue is empty! ", 1));
        }
    }
}

}  // namespace

// The linked queue with the three empty-queue messages its programs give: the cases they never reach.
#include "queues/linked_queue.h"

#include <string>

#include "testing/program_test.h"

namespace {

using namespace jaryo::linked_queue;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

// The queues of linked_queue, of graph_bfs and of radix_sort.
LinkedQueue<char>* letter_queue() {
    return create_queue<char>(kEmptyQueueInLine);
}
LinkedQueue<int>* vertex_queue() {
    return create_queue<int>(kEmptyQueueOnOwnLine);
}
LinkedQueue<int>* key_queue() {
    return create_queue<int>(kSilentWhenEmpty);
}

std::string shown(LinkedQueue<char>* Q) {
    return capture_output([Q] { print_queue(Q); });
}

TEST(LinkedQueue, PrintsEmptyAndFilledQueues) {
    LinkedQueue<char>* Q = letter_queue();
    EXPECT_TRUE(same_bytes(" Linked Queue : [ ] ", shown(Q)));
    enqueue(Q, 'A');
    enqueue(Q, 'B');
    enqueue(Q, 'C');
    EXPECT_TRUE(same_bytes(" Linked Queue : [  A  B  C ] ", shown(Q)));
}

TEST(LinkedQueue, LettersLeaveInTheOrderTheyEntered) {
    LinkedQueue<char>* Q = letter_queue();
    for (char letter : {'A', 'B', 'C'}) enqueue(Q, letter);
    std::string taken;
    for (int i = 0; i < 3; i++) taken += dequeue(Q);
    EXPECT_EQ(taken, "ABC");
}

// The last element leaving empties the queue, which then takes new elements as a fresh one.
TEST(LinkedQueue, EmptiedQueueTakesNewElements) {
    LinkedQueue<char>* Q = letter_queue();
    enqueue(Q, 'A');
    EXPECT_EQ(dequeue(Q), 'A');
    EXPECT_TRUE(same_bytes(" Linked Queue : [ ] ", shown(Q)));
    enqueue(Q, 'B');
    enqueue(Q, 'C');
    EXPECT_TRUE(same_bytes(" Linked Queue : [  B  C ] ", shown(Q)));
    EXPECT_EQ(dequeue(Q), 'B');
    EXPECT_EQ(dequeue(Q), 'C');
}

TEST(LinkedQueue, PeekLeavesTheQueueAsItIs) {
    LinkedQueue<char>* Q = letter_queue();
    enqueue(Q, 'A');
    enqueue(Q, 'B');
    EXPECT_EQ(peek_queue(Q), 'A');
    EXPECT_EQ(peek_queue(Q), 'A');
    EXPECT_TRUE(same_bytes(" Linked Queue : [  A  B ] ", shown(Q)));
}

// Each queue prints its own message, once per call of dequeue or peek_queue on it empty (the
// key queue none), returns 0 and stays empty.
void expect_empty_queue_outcomes(LinkedQueue<int>* Q, const std::string& message) {
    enqueue(Q, 1);
    dequeue(Q);
    int dequeued = -1, peeked = -1;
    EXPECT_TRUE(same_bytes(message, capture_output([Q, &dequeued] { dequeued = dequeue(Q); })));
    EXPECT_TRUE(same_bytes(message, capture_output([Q, &peeked] { peeked = peek_queue(Q); })));
    EXPECT_EQ(dequeued, 0);
    EXPECT_EQ(peeked, 0);

    // is_queue_empty itself prints the message whenever it finds the queue empty, and
    // nothing when it does not.
    int empty = -1;
    EXPECT_TRUE(same_bytes(message, capture_output([Q, &empty] { empty = is_queue_empty(Q); })));
    EXPECT_EQ(empty, 1);
    enqueue(Q, 2);
    EXPECT_TRUE(same_bytes("", capture_output([Q, &empty] { empty = is_queue_empty(Q); })));
    EXPECT_EQ(empty, 0);
}

TEST(LinkedQueue, EmptyQueueOutcomesOfEachMessage) {
    expect_empty_queue_outcomes(create_queue<int>(kEmptyQueueInLine), " Linked Queue is empty! ");
    expect_empty_queue_outcomes(vertex_queue(), "\n Linked Queue is empty! \n");
    expect_empty_queue_outcomes(key_queue(), "");
}

TEST(LinkedQueue, LetterQueueGivesTheNullCharacterWhenEmpty) {
    LinkedQueue<char>* Q = letter_queue();
    char item = 'x';
    capture_output([Q, &item] { item = dequeue(Q); });
    EXPECT_EQ(item, '\0');
}

// Queues made by separate calls share nothing, as the ten buckets of a radix sort must.
TEST(LinkedQueue, SeparateQueuesAreIndependent) {
    LinkedQueue<int>* buckets[10];
    for (LinkedQueue<int>*& bucket : buckets) bucket = key_queue();
    for (int key : {69, 10, 30, 2, 16, 8, 31, 22}) enqueue(buckets[key % 10], key);
    std::string order;
    for (LinkedQueue<int>* bucket : buckets) {
        while (!is_queue_empty(bucket)) order += std::to_string(dequeue(bucket)) + " ";
    }
    EXPECT_EQ(order, "10 30 31 2 22 16 8 69 ");
}

}  // namespace

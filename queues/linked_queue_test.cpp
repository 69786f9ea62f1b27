// The linked queue in the three variants its programs use: the cases they never reach.
#include "queues/linked_queue.h"

#include <string>

#include "testing/program_test.h"

namespace {

using namespace jaryo::linked_queue;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

using LetterQueue = LinkedQueue<char, kEmptyQueueInLine>;    // linked_queue
using VertexQueue = LinkedQueue<int, kEmptyQueueOnOwnLine>;  // graph_bfs
using KeyQueue = LinkedQueue<int, kSilentWhenEmpty>;         // radix_sort

std::string shown(LetterQueue* Q) {
    return capture_output([Q] { print_queue(Q); });
}

TEST(LinkedQueue, PrintsEmptyAndFilledQueues) {
    LetterQueue* Q = create_queue<LetterQueue>();
    EXPECT_TRUE(same_bytes(" Linked Queue : [ ] ", shown(Q)));
    enqueue(Q, 'A');
    enqueue(Q, 'B');
    enqueue(Q, 'C');
    EXPECT_TRUE(same_bytes(" Linked Queue : [  A  B  C ] ", shown(Q)));
}

TEST(LinkedQueue, LettersLeaveInTheOrderTheyEntered) {
    LetterQueue* Q = create_queue<LetterQueue>();
    for (char letter : {'A', 'B', 'C'}) enqueue(Q, letter);
    std::string taken;
    for (int i = 0; i < 3; i++) taken += dequeue(Q);
    EXPECT_EQ(taken, "ABC");
}

// The last node leaving takes rear with it; the next node is then both front and rear.
TEST(LinkedQueue, LastNodeLeavingEmptiesBothEnds) {
    VertexQueue* Q = create_queue<VertexQueue>();
    enqueue(Q, 4);
    EXPECT_EQ(Q->front, Q->rear);
    EXPECT_EQ(dequeue(Q), 4);
    EXPECT_EQ(Q->front, nullptr);
    EXPECT_EQ(Q->rear, nullptr);
    enqueue(Q, 5);
    ASSERT_NE(Q->front, nullptr);
    EXPECT_EQ(Q->front, Q->rear);
    EXPECT_EQ(Q->rear->link, nullptr);
    enqueue(Q, 6);
    EXPECT_EQ(Q->front->link, Q->rear);
    EXPECT_EQ(dequeue(Q), 5);
    EXPECT_EQ(dequeue(Q), 6);
}

TEST(LinkedQueue, PeekLeavesTheQueueAsItIs) {
    LetterQueue* Q = create_queue<LetterQueue>();
    enqueue(Q, 'A');
    enqueue(Q, 'B');
    EXPECT_EQ(peek_queue(Q), 'A');
    EXPECT_EQ(peek_queue(Q), 'A');
    EXPECT_TRUE(same_bytes(" Linked Queue : [  A  B ] ", shown(Q)));
}

// Each variant prints its own message, once per call of dequeue or peek_queue on an empty
// queue (the key queue none), returns 0 and leaves the queue empty.
template <typename Queue>
void expect_empty_queue_outcomes(const std::string& message) {
    Queue* Q = create_queue<Queue>();
    enqueue(Q, 1);
    dequeue(Q);
    int dequeued = -1, peeked = -1;
    EXPECT_TRUE(same_bytes(message, capture_output([Q, &dequeued] { dequeued = dequeue(Q); })));
    EXPECT_TRUE(same_bytes(message, capture_output([Q, &peeked] { peeked = peek_queue(Q); })));
    EXPECT_EQ(dequeued, 0);
    EXPECT_EQ(peeked, 0);
    EXPECT_EQ(Q->front, nullptr);
    EXPECT_EQ(Q->rear, nullptr);

    // is_queue_empty itself prints the message whenever it finds the queue empty, and
    // nothing when it does not.
    int empty = -1;
    EXPECT_TRUE(same_bytes(message, capture_output([Q, &empty] { empty = is_queue_empty(Q); })));
    EXPECT_EQ(empty, 1);
    enqueue(Q, 2);
    EXPECT_TRUE(same_bytes("", capture_output([Q, &empty] { empty = is_queue_empty(Q); })));
    EXPECT_EQ(empty, 0);
}

TEST(LinkedQueue, EmptyQueueOutcomesOfEachVariant) {
    expect_empty_queue_outcomes<LetterQueue>(" Linked Queue is empty! ");
    expect_empty_queue_outcomes<VertexQueue>("\n Linked Queue is empty! \n");
    expect_empty_queue_outcomes<KeyQueue>("");
}

TEST(LinkedQueue, LetterQueueGivesTheNullCharacterWhenEmpty) {
    LetterQueue* Q = create_queue<LetterQueue>();
    char item = 'x';
    capture_output([Q, &item] { item = dequeue(Q); });
    EXPECT_EQ(item, '\0');
}

// Queues made by separate calls share nothing, as the ten buckets of a radix sort must.
TEST(LinkedQueue, SeparateQueuesAreIndependent) {
    KeyQueue* buckets[10];
    for (KeyQueue*& bucket : buckets) bucket = create_queue<KeyQueue>();
    for (int key : {69, 10, 30, 2, 16, 8, 31, 22}) enqueue(buckets[key % 10], key);
    std::string order;
    for (KeyQueue* bucket : buckets) {
        while (!is_queue_empty(bucket)) order += std::to_string(dequeue(bucket)) + " ";
    }
    EXPECT_EQ(order, "10 30 31 2 22 16 8 69 ");
}

}  // namespace

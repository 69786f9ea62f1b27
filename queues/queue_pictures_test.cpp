// The pictures of the queues: the linear queue's slots with front and rear (the used-up slots
// greyed: why it fills up), the circular queue's ring, the linked queue and the deque.
#include <cstdlib>
#include <string>
#include <vector>

#include "pictures/picture_test.h"
#include "queues/circular_queue.h"
#include "queues/deque.h"
#include "queues/linear_queue.h"
#include "queues/linked_queue.h"
#include "testing/program_test.h"

namespace {

namespace circular_queue = jaryo::circular_queue;
namespace linear_queue = jaryo::linear_queue;
using namespace jaryo::deque;
using namespace jaryo::linked_queue;
using jaryo::dot::Picture;
using jaryo::test::capture_output;
using jaryo::test::picture_of;
using jaryo::test::same_bytes;

std::string picture_of_linear(linear_queue::ArrayQueue* Q) {
    return picture_of([Q](Picture* picture) { linear_queue::draw_queue(picture, Q); }).lines;
}

TEST(LinearQueuePicture, GreysTheSlotsUsedUpAndStaysFullWhenEmptyAgain) {
    linear_queue::ArrayQueue* Q = linear_queue::create_queue();
    EXPECT_TRUE(
        same_bytes("queue[0] unused\nqueue[1] unused\nqueue[2] unused\nqueue[3] unused\n"
                   "front -1\nrear -1\nlegend 빈 자리\n",
                   picture_of_linear(Q)));

    linear_queue::enqueue(Q, 'A');
    linear_queue::enqueue(Q, 'B');
    picture_of_linear(Q);
    capture_output([Q] { linear_queue::dequeue(Q); });
    EXPECT_TRUE(
        same_bytes("queue[0] A removed\nqueue[1] B\nqueue[2] unused\nqueue[3] unused\n"
                   "front 0 -> queue[0]\nrear 1 -> queue[1]\nlegend 삭제, 빈 자리\n",
                   picture_of_linear(Q)));

    // Filled to its last slot and emptied, it is full all the same: every slot is used up.
    linear_queue::enqueue(Q, 'C');
    linear_queue::enqueue(Q, 'D');
    capture_output([Q] {
        for (int i = 0; i < 3; i++) linear_queue::dequeue(Q);
        linear_queue::enqueue(Q, 'E');
    });
    EXPECT_TRUE(
        same_bytes("queue[0] A unused\nqueue[1] B removed\nqueue[2] C removed\nqueue[3] D removed\n"
                   "front 3 -> queue[3]\nrear 3 -> queue[3]\nlegend 삭제, 빈 자리\n",
                   picture_of_linear(Q)));
}

std::string picture_of_circular(circular_queue::CircularQueue* Q) {
    return picture_of([Q](Picture* picture) { circular_queue::draw_queue(picture, Q); }).lines;
}

TEST(CircularQueuePicture, ShowsTheRingWithTheElementsWrappedRound) {
    circular_queue::CircularQueue* Q = circular_queue::create_queue();
    EXPECT_TRUE(
        same_bytes("queue[0] unused\nqueue[1] unused\nqueue[2] unused\nqueue[3] unused\n"
                   "front 0 -> queue[0]\nrear 0 -> queue[0]\nlegend 빈 자리\n",
                   picture_of_circular(Q)));

    // Full (three letters, one slot free), then round the end of the array; the picture shows
    // all that happened since the one before.
    capture_output([Q] {
        for (char letter : {'A', 'B', 'C', 'D'}) circular_queue::enqueue(Q, letter);
        circular_queue::dequeue(Q);
        circular_queue::dequeue(Q);
    });
    circular_queue::enqueue(Q, 'E');
    EXPECT_TRUE(
        same_bytes("queue[0] E added\nqueue[1] A removed\nqueue[2] B removed\nqueue[3] C added\n"
                   "front 2 -> queue[2]\nrear 0 -> queue[0]\nlegend 삽입, 삭제\n",
                   picture_of_circular(Q)));
    // The slots stand round a ring, each followed by the next, the last by the first.
    std::string dot = picture_of([Q](Picture* picture) { circular_queue::draw_queue(picture, Q); }).dot;
    EXPECT_NE(dot.find("a1_3 -> a1_0 "), std::string::npos) << dot;
    EXPECT_NE(dot.find("layout=neato"), std::string::npos);
}

TEST(CircularQueuePicture, ANewQueueShowsNoLetterOfAQueueFreedBefore) {
    // A new queue may be given the room of a freed one, whose bytes its slots then hold: they
    // were never written as letters of the new queue, so its picture shows them empty.
    circular_queue::CircularQueue* old = circular_queue::create_queue();
    circular_queue::enqueue(old, 'A');
    picture_of_circular(old);  // its marks shown and forgotten
    std::free(old);
    circular_queue::CircularQueue* Q = circular_queue::create_queue();
    EXPECT_TRUE(
        same_bytes("queue[0] unused\nqueue[1] unused\nqueue[2] unused\nqueue[3] unused\n"
                   "front 0 -> queue[0]\nrear 0 -> queue[0]\nlegend 빈 자리\n",
                   picture_of_circular(Q)));
}

TEST(LinkedQueuePicture, ShowsTheNodesFromFrontToRear) {
    LinkedQueue<char>* Q = create_queue<char>(kSilentWhenEmpty);
    EXPECT_TRUE(same_bytes("front NULL\nrear NULL\n",
                           picture_of([Q](Picture* picture) { draw_linked_queue(picture, Q); }).lines));
    enqueue(Q, 'A');
    enqueue(Q, 'B');
    dequeue(Q);
    EXPECT_TRUE(
        same_bytes("front -> B\nB added\nB.link NULL\nrear -> B\nA removed\nA.link ..> B\n"
                   "legend 삽입, 삭제\n",
                   picture_of([Q](Picture* picture) { draw_linked_queue(picture, Q); }).lines));
}

TEST(DequePicture, ShowsBothEndsAndANodeDeletedAtTheRear) {
    Deque* DQ = create_deque();
    EXPECT_TRUE(same_bytes("front NULL\nrear NULL\n",
                           picture_of([DQ](Picture* picture) { draw_deque(picture, DQ); }).lines));
    insert_rear(DQ, 'A');
    insert_front(DQ, 'B');
    insert_rear(DQ, 'C');
    picture_of([DQ](Picture* picture) { draw_deque(picture, DQ); });
    delete_rear(DQ);
    EXPECT_TRUE(
        same_bytes("front -> B\n"
                   "B\nB.llink NULL\nB.rlink -> A\n"
                   "A\nA.llink -> B\nA.rlink NULL\n"
                   "rear -> A\n"
                   "C removed\nC.llink ..> A\nC.rlink NULL\n"
                   "legend 삭제\n",
                   picture_of([DQ](Picture* picture) { draw_deque(picture, DQ); }).lines));
}

// No arrow of the queues' pictures runs through a text: not the ring's indexes, not the names
// of front and rear, not a node's letter.
TEST(QueuePrograms, NoArrowRunsThroughAText) {
    if (!jaryo::test::have("dot") || !jaryo::test::have("xmllint"))
        GTEST_SKIP() << "needs Graphviz and xmllint";
    for (const char* program : {PROGRAM(circular_queue), PROGRAM(deque_demo), PROGRAM(linked_queue)}) {
        SCOPED_TRACE(program);
        std::vector<jaryo::test::PictureText> pictures = jaryo::test::pictures_taken_by([&] {
            jaryo::test::run_program(jaryo::test::drawing_build(program).c_str(), jaryo::test::newlines(64));
        });
        EXPECT_FALSE(pictures.empty());
        EXPECT_EQ(jaryo::test::texts_crossed_in(pictures), std::vector<std::string>{});
    }
}

}  // namespace

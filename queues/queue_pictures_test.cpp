// The pictures of the queues: the linear queue's slots with front and rear (the used-up slots
// greyed: why it fills up), the circular queue's ring, the linked queue and the deque.
#include <cstdlib>
#include <string>
#include <vector>

#include "pictures/picture_test.h"
#include "queues/circular_queue.h"
#include "queues/deque.h"
#include "queues/deque_draw.h"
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
using jaryo::test::PictureText;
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
TEST(QueueProgramPictures, NoArrowRunsThroughAText) {
    JARYO_SKIP_WITHOUT(jaryo::test::can_render(), jaryo::test::kRenderTools);
    for (const char* program : {PROGRAM(circular_queue), PROGRAM(deque_demo), PROGRAM(linked_queue)}) {
        SCOPED_TRACE(program);
        std::vector<jaryo::test::PictureText> pictures = jaryo::test::pictures_taken_by([&] {
            jaryo::test::run_program(jaryo::test::drawing_build(program).c_str(), jaryo::test::newlines(64));
        });
        EXPECT_FALSE(pictures.empty());
        EXPECT_EQ(jaryo::test::texts_crossed_in(pictures), std::vector<std::string>{});
    }
}

// A peek is a picture of its own: the front it looked at is marked, and nothing else
// happened in it; the deletion after it has its own picture, the front no longer marked.
struct Peek {
    const char* program;
    const char* input;
    const char* front;  // the line of the front element, marked found
};

class QueuePeekPictures : public ::testing::TestWithParam<Peek> {};

TEST_P(QueuePeekPictures, IsAPictureOfItsOwnWithTheFrontMarked) {
    const Peek& peek = GetParam();
    std::vector<PictureText> pictures = jaryo::test::pictures_of_program(peek.program, peek.input);
    std::size_t at = 0;
    while (at < pictures.size() && pictures[at].listed.find("\tpeek") == std::string::npos) at++;
    ASSERT_LT(at, pictures.size()) << "no picture of a peek";
    const std::string& lines = pictures[at].lines;
    EXPECT_NE(lines.find(std::string(peek.front) + " found\n"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("removed"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("added"), std::string::npos) << lines;
    EXPECT_EQ(pictures[at - 1].lines.find("found"), std::string::npos) << pictures[at - 1].lines;
    if (at + 1 < pictures.size() && pictures[at + 1].listed.find("\tpeek") == std::string::npos) {
        EXPECT_EQ(pictures[at + 1].lines.find("found"), std::string::npos) << pictures[at + 1].lines;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryQueue, QueuePeekPictures,
                         ::testing::Values(Peek{PROGRAM(linear_queue), "\n", "queue[0] A"},
                                           Peek{PROGRAM(circular_queue), "\n", "queue[1] A"},
                                           Peek{PROGRAM(linked_queue), "\n", "A"},
                                           Peek{PROGRAM(deque_demo), "\n", "F"}),
                         [](const ::testing::TestParamInfo<Peek>& each) {
                             std::string path = each.param.program;
                             return path.substr(path.rfind('/') + 1);
                         });

// The deque peeks at both ends, each in a picture of its own.
TEST(DequePictures, PeeksAtEachEndInAPictureOfItsOwn) {
    std::vector<PictureText> pictures = jaryo::test::pictures_of_program(PROGRAM(deque_demo), "\n");
    ASSERT_GE(pictures.size(), 2u);
    const PictureText& front = pictures[pictures.size() - 2];
    const PictureText& rear = pictures.back();
    EXPECT_NE(front.lines.find("F found\n"), std::string::npos) << front.lines;
    EXPECT_EQ(front.lines.find("D found"), std::string::npos) << front.lines;
    EXPECT_NE(rear.lines.find("D found\n"), std::string::npos) << rear.lines;
    EXPECT_EQ(rear.lines.find("F found"), std::string::npos) << rear.lines;
    EXPECT_EQ(front.listed.substr(front.listed.rfind('\t') + 1),
              "peek → F: 꺼내지 않고 front의 원소만 봅니다");
    EXPECT_EQ(rear.listed.substr(rear.listed.rfind('\t') + 1), "peek → D: 꺼내지 않고 rear의 원소만 봅니다");
}

}  // namespace

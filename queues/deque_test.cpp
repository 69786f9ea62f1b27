// The deque: both ends of a one-node deque, the links between neighbours, and the empty deque.
#include "queues/deque.h"

#include <string>

#include "testing/program_test.h"

namespace {

using namespace jaryo::deque;

using jaryo::test::capture_output;
using jaryo::test::same_bytes;

const char kEmptyMessage[] = "\n Linked Queue is empty! \n";

std::string shown(Deque* DQ) {
    return capture_output([DQ] { print_deque(DQ); });
}

// The letters read from the rear to the front along llink: the mirror of print_deque,
// which goes along rlink.
std::string backwards(Deque* DQ) {
    std::string letters;
    for (DequeNode* p = DQ->rear; p != nullptr; p = p->llink) letters += p->data;
    return letters;
}

TEST(Deque, PrintsEmptyAndFilledDeques) {
    Deque* DQ = create_deque();
    EXPECT_TRUE(same_bytes("DeQue : [ ] ", shown(DQ)));
    insert_rear(DQ, 'A');
    insert_front(DQ, 'B');
    insert_rear(DQ, 'C');
    EXPECT_TRUE(same_bytes("DeQue : [  B  A  C ] ", shown(DQ)));
    EXPECT_EQ(backwards(DQ), "CAB");
}

TEST(Deque, FirstNodeAtEitherEndIsBothFrontAndRear) {
    for (auto insert : {insert_front, insert_rear}) {
        Deque* DQ = create_deque();
        insert(DQ, 'A');
        ASSERT_NE(DQ->front, nullptr);
        EXPECT_EQ(DQ->front, DQ->rear);
        EXPECT_EQ(DQ->front->llink, nullptr);
        EXPECT_EQ(DQ->front->rlink, nullptr);
    }
}

// Whichever end the only node leaves by, both ends become null, and the deque takes new
// nodes at either end again.
TEST(Deque, OnlyNodeLeavesByEitherEnd) {
    struct Case {
        void (*insert)(Deque*, char);
        char (*remove)(Deque*);
        void (*insert_again)(Deque*, char);  // then B and C go in at this end
        const char* printed;
        const char* backwards;
    };
    const Case cases[] = {
        {insert_front, delete_front, insert_rear, "DeQue : [  B  C ] ", "CB"},
        {insert_front, delete_rear, insert_front, "DeQue : [  C  B ] ", "BC"},
        {insert_rear, delete_front, insert_front, "DeQue : [  C  B ] ", "BC"},
        {insert_rear, delete_rear, insert_rear, "DeQue : [  B  C ] ", "CB"},
    };
    for (const Case& c : cases) {
        Deque* DQ = create_deque();
        c.insert(DQ, 'A');
        EXPECT_EQ(c.remove(DQ), 'A');
        EXPECT_EQ(DQ->front, nullptr);
        EXPECT_EQ(DQ->rear, nullptr);
        c.insert_again(DQ, 'B');
        c.insert_again(DQ, 'C');
        EXPECT_TRUE(same_bytes(c.printed, shown(DQ)));
        EXPECT_EQ(backwards(DQ), c.backwards);
    }
}

// Deleting at one end unlinks the neighbour's pointer back to the deleted node.
TEST(Deque, DeletionsKeepTheNeighboursLinked) {
    Deque* DQ = create_deque();
    for (char letter : {'A', 'B', 'C', 'D'}) insert_rear(DQ, letter);
    EXPECT_EQ(delete_front(DQ), 'A');
    EXPECT_EQ(delete_rear(DQ), 'D');
    EXPECT_TRUE(same_bytes("DeQue : [  B  C ] ", shown(DQ)));
    EXPECT_EQ(backwards(DQ), "CB");
    EXPECT_EQ(DQ->front->llink, nullptr);
    EXPECT_EQ(DQ->rear->rlink, nullptr);
}

TEST(Deque, PeeksLeaveTheDequeAsItIs) {
    Deque* DQ = create_deque();
    insert_front(DQ, 'A');
    insert_front(DQ, 'B');
    EXPECT_EQ(peek_front(DQ), 'B');
    EXPECT_EQ(peek_rear(DQ), 'A');
    EXPECT_EQ(peek_front(DQ), 'B');
    EXPECT_TRUE(same_bytes("DeQue : [  B  A ] ", shown(DQ)));
}

// Each of the four prints the message once, returns the null character and changes nothing.
TEST(Deque, DeletesAndPeeksOnEmptyPrintTheMessageAndReturnNull) {
    Deque* emptied = create_deque();
    insert_rear(emptied, 'A');
    delete_rear(emptied);
    for (Deque* DQ : {create_deque(), emptied}) {
        for (auto operation : {delete_front, delete_rear, peek_front, peek_rear}) {
            char item = 'x';
            EXPECT_TRUE(
                same_bytes(kEmptyMessage, capture_output([DQ, operation, &item] { item = operation(DQ); })));
            EXPECT_EQ(item, '\0');
            EXPECT_EQ(DQ->front, nullptr);
            EXPECT_EQ(DQ->rear, nullptr);
        }
    }
}

}  // namespace

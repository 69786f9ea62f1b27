// deque_demo: a double-ended queue of letters, with insertion and deletion at both ends and
// a peek at each end.
//
// Run it with ./run deque_demo. Its trace begins:
//
//    ***** 데크 연산 *****
//
//    front 삽입 A>> DeQue : [  A ]
//    front 삽입 B>> DeQue : [  B  A ]
//    rear  삽입 C>> DeQue : [  B  A  C ]
#include <cstdio>

#include "queues/deque.h"

using namespace jaryo::deque;

int main() {
    Deque* DQ = create_deque();
    std::printf("\n ***** 데크 연산 ***** \n");
    std::printf("\n front 삽입 A>> ");
    insert_front(DQ, 'A');
    print_deque(DQ);
    std::printf("\n front 삽입 B>> ");
    insert_front(DQ, 'B');
    print_deque(DQ);
    std::printf("\n rear  삽입 C>> ");
    insert_rear(DQ, 'C');
    print_deque(DQ);

    std::printf("\n front 삭제  >> ");
    char item = delete_front(DQ);
    print_deque(DQ);
    std::printf("\t삭제 데이터: %c", item);
    std::printf("\n rear  삭제  >> ");
    item = delete_rear(DQ);
    print_deque(DQ);
    std::printf("\t\t삭제 데이터: %c", item);

    std::printf("\n rear  삽입 D>> ");
    insert_rear(DQ, 'D');
    print_deque(DQ);
    std::printf("\n front 삽입 E>> ");
    insert_front(DQ, 'E');
    print_deque(DQ);
    std::printf("\n front 삽입 F>> ");
    insert_front(DQ, 'F');
    print_deque(DQ);

    item = peek_front(DQ);
    std::printf("\n peek Front item : %c \n", item);
    item = peek_rear(DQ);
    std::printf(" peek Rear item : %c \n", item);

    std::getchar();
    return 0;
}

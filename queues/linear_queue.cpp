// linear_queue: a queue of letters in an array of four slots whose indexes only move forward.
// After three insertions and three deletions the queue is empty, yet it refuses the second
// insertion after that: its rear index has reached the last slot for good.
//
// Run it with ./run linear_queue. Its trace begins:
//    ***** 순차 큐 연산 *****
//
//    삽입 A>> Queue : [  A ]
//    삽입 B>> Queue : [  A  B ]
#include <cstdio>

#include "queues/linear_queue.h"

int main() {
    ArrayQueue* Q = create_queue();
    std::printf("\n ***** 순차 큐 연산 ***** \n");
    std::printf("\n 삽입 A>>");
    enqueue(Q, 'A');
    print_queue(Q);
    std::printf("\n 삽입 B>>");
    enqueue(Q, 'B');
    print_queue(Q);
    std::printf("\n 삽입 C>>");
    enqueue(Q, 'C');
    print_queue(Q);

    char item = peek_queue(Q);
    std::printf(" peek item : %c \n", item);

    std::printf("\n 삭제  >>");
    item = dequeue(Q);
    print_queue(Q);
    std::printf("\t삭제 데이터: %c", item);
    std::printf("\n 삭제  >>");
    item = dequeue(Q);
    print_queue(Q);
    std::printf("\t삭제 데이터: %c", item);
    std::printf("\n 삭제  >>");
    item = dequeue(Q);
    print_queue(Q);
    std::printf("\t\t삭제 데이터: %c", item);

    std::printf("\n 삽입 D>>");
    enqueue(Q, 'D');
    print_queue(Q);
    std::printf("\n 삽입 E>>");
    enqueue(Q, 'E');
    print_queue(Q);

    std::getchar();
    return 0;
}

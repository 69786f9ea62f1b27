// circular_queue: a queue of letters in an array of four slots whose indexes wrap around.
// It runs the script of linear_queue, and the insertion that the linear queue refuses
// succeeds here: the rear index wraps from the last slot to the first.
//
// Run it with ./run circular_queue. Its trace begins:
//    ***** 원형 큐 연산 *****
//
//    삽입 A>> Circular Queue : [  A ]
//    삽입 B>> Circular Queue : [  A  B ]
#include <cstdio>

#include "queues/circular_queue.h"

int main() {
    CircularQueue* Q = create_queue();
    std::printf("\n ***** 원형 큐 연산 ***** \n");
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

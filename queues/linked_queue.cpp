// linked_queue: a queue of letters as a chain of nodes, which never fills up: the script of
// linear_queue and circular_queue run on a linked queue.
//
// Run it with ./run linked_queue. Its trace begins:
//    ***** 연결 큐 연산 *****
//
//    삽입 A>> Linked Queue : [  A ]
//    삽입 B>> Linked Queue : [  A  B ]
#include <cstdio>

#include "queues/linked_queue.h"

using Queue = LinkedQueue<char, kEmptyQueueInLine>;  // letters; " Linked Queue is empty! "

int main() {
    Queue* Q = create_queue<Queue>();
    std::printf("\n ***** 연결 큐 연산 ***** \n");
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

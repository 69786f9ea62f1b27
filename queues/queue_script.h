// The script that linear_queue, circular_queue and linked_queue each run on their own queue
// of letters: the same calls on three layouts, so that their traces can be laid side by side.
#pragma once

#include <cstdio>

namespace jaryo::queue_script {

// Inserts A, B and C, peeks, deletes three times and inserts D and E, printing a heading
// before each step and the queue after it. `Queue` is any queue with the operations
// enqueue, dequeue, peek_queue and print_queue on letters.
template <typename Queue>
void run_queue_script(Queue* Q) {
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
    std::printf("\t\t삭제 데이터: %c", item);  // two tabs: the queue printed is short

    std::printf("\n 삽입 D>>");
    enqueue(Q, 'D');
    print_queue(Q);
    std::printf("\n 삽입 E>>");
    enqueue(Q, 'E');
    print_queue(Q);
}

}  // namespace jaryo::queue_script

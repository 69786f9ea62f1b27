// linear_queue: a queue of letters in an array of four slots whose indexes only move forward.
// After three insertions and three deletions the queue is empty, yet it refuses the second
// insertion after that: its rear index has reached the last slot for good.
//
// Run it with ./run linear_queue. Its trace begins:
//
//    ***** 순차 큐 연산 *****
//
//    삽입 A>> Queue : [  A ]
//    삽입 B>> Queue : [  A  B ]
#include <cstdio>

#include "queues/linear_queue.h"
#include "queues/queue_script.h"

using namespace jaryo::linear_queue;
using namespace jaryo::queue_script;

int main() {
    ArrayQueue* Q = create_queue();
    std::printf("\n ***** 순차 큐 연산 ***** \n");
    run_queue_script(Q);
    std::getchar();
    return 0;
}

// circular_queue: a queue of letters in an array of four slots whose indexes wrap around.
// It runs the script of linear_queue, and the insertion that the linear queue refuses
// succeeds here: the rear index wraps from the last slot to the first.
//
// Run it with ./run circular_queue. Its trace begins:
//
//    ***** 원형 큐 연산 *****
//
//    삽입 A>> Circular Queue : [  A ]
//    삽입 B>> Circular Queue : [  A  B ]
#include <cstdio>

#include "queues/circular_queue.h"
#include "queues/queue_script.h"

using namespace jaryo::circular_queue;
using namespace jaryo::queue_script;

int main() {
    CircularQueue* Q = create_queue();
    std::printf("\n ***** 원형 큐 연산 ***** \n");
    run_queue_script(Q);
    std::getchar();
    return 0;
}

// linked_queue: a queue of letters as a chain of nodes, which never fills up: the script of
// linear_queue and circular_queue run on a linked queue.
//
// Run it with ./run linked_queue. Its trace begins:
//
//    ***** 연결 큐 연산 *****
//
//    삽입 A>> Linked Queue : [  A ]
//    삽입 B>> Linked Queue : [  A  B ]
#include <cstdio>

#include "queues/linked_queue.h"
#include "queues/queue_script.h"

using namespace jaryo::linked_queue;
using namespace jaryo::queue_script;

int main() {
    LinkedQueue<char>* Q = create_queue<char>(kEmptyQueueInLine);  // letters; " Linked Queue is empty! "
    std::printf("\n ***** 연결 큐 연산 ***** \n");
    run_queue_script(Q);
    std::getchar();
    return 0;
}

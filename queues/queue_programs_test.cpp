// The four queue programs, run as processes: their traces byte for byte.
#include <string>

#include "testing/program_test.h"

namespace {

using jaryo::test::ProgramTrace;

// Spells out the output expected of four queue programs, one string each, and pairs every string
// with a program name and its input, a single Enter, in the table given to JARYO_TRACE_TESTS. The
// first three follow the calls of run_queue_script, so the same letters come and go in the same
// order. In this one E is refused with only D queued: the places freed by A, B and C are not used
// again.
const std::string kLinearQueueTrace =
    "\n ***** 순차 큐 연산 ***** \n"
    "\n 삽입 A>> Queue : [  A ]"
    "\n 삽입 B>> Queue : [  A  B ]"
    "\n 삽입 C>> Queue : [  A  B  C ] peek item : A \n"
    "\n 삭제  >> Queue : [  B  C ]\t삭제 데이터: A"
    "\n 삭제  >> Queue : [  C ]\t삭제 데이터: B"
    "\n 삭제  >> Queue : [ ]\t\t삭제 데이터: C"
    "\n 삽입 D>> Queue : [  D ]"
    "\n 삽입 E>> Queue is full!  Queue : [  D ]";

// E fits here, where the linear queue was full after the same calls. The two blanks before "peek
// item" have two sources: the printed queue ends in one and the script's own text starts with the
// other.
const std::string kCircularQueueTrace =
    "\n ***** 원형 큐 연산 ***** \n"
    "\n 삽입 A>> Circular Queue : [  A ] "
    "\n 삽입 B>> Circular Queue : [  A  B ] "
    "\n 삽입 C>> Circular Queue : [  A  B  C ]  peek item : A \n"
    "\n 삭제  >> Circular Queue : [  B  C ] \t삭제 데이터: A"
    "\n 삭제  >> Circular Queue : [  C ] \t삭제 데이터: B"
    "\n 삭제  >> Circular Queue : [ ] \t\t삭제 데이터: C"
    "\n 삽입 D>> Circular Queue : [  D ] "
    "\n 삽입 E>> Circular Queue : [  D  E ] ";

const std::string kLinkedQueueTrace =
    "\n ***** 연결 큐 연산 ***** \n"
    "\n 삽입 A>> Linked Queue : [  A ] "
    "\n 삽입 B>> Linked Queue : [  A  B ] "
    "\n 삽입 C>> Linked Queue : [  A  B  C ]  peek item : A \n"
    "\n 삭제  >> Linked Queue : [  B  C ] \t삭제 데이터: A"
    "\n 삭제  >> Linked Queue : [  C ] \t삭제 데이터: B"
    "\n 삭제  >> Linked Queue : [ ] \t\t삭제 데이터: C"
    "\n 삽입 D>> Linked Queue : [  D ] "
    "\n 삽입 E>> Linked Queue : [  D  E ] ";

// Front insertions appear at the left, so F, the last one put in there, is the front item. The
// last line starts without a line break because the line above ends in its own.
const std::string kDequeTrace =
    "\n ***** 데크 연산 ***** \n"
    "\n front 삽입 A>> DeQue : [  A ] "
    "\n front 삽입 B>> DeQue : [  B  A ] "
    "\n rear  삽입 C>> DeQue : [  B  A  C ] "
    "\n front 삭제  >> DeQue : [  A  C ] \t삭제 데이터: B"
    "\n rear  삭제  >> DeQue : [  A ] \t\t삭제 데이터: C"
    "\n rear  삽입 D>> DeQue : [  A  D ] "
    "\n front 삽입 E>> DeQue : [  E  A  D ] "
    "\n front 삽입 F>> DeQue : [  F  E  A  D ] "
    "\n peek Front item : F \n"
    " peek Rear item : D \n";

// Each program with one answer per wait, as the course runs it.
const ProgramTrace kTraces[] = {
    {"linear_queue", "\n", kLinearQueueTrace},
    {"circular_queue", "\n", kCircularQueueTrace},
    {"linked_queue", "\n", kLinkedQueueTrace},
    {"deque_demo", "\n", kDequeTrace},
};

JARYO_TRACE_TESTS(QueuePrograms, kTraces);

}  // namespace

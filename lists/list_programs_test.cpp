// The linked list programs, run as processes: their traces byte for byte.
#include <string>

#include "testing/program_test.h"

namespace {

using jaryo::test::newlines;
using jaryo::test::ProgramTrace;

// Holds the whole expected output of four list programs and tests each program against it. Each
// row of kTraces joins a program's name, the newlines that answer its waits and its expected text,
// and the macro at the end takes that table. The strings stand above kTraces because dynamic
// initialisation within one source file follows the order of definition. Blanks before a line end
// are part of the expected text.
const std::string kListBuildTrace =
    "(1) 공백 리스트 생성하기! \n"
    "L = () \n"
    "(2) 리스트에 [수] 노드 삽입하기! \n"
    "L = (수) \n"
    "(3) 리스트 마지막에 [금] 노드 삽입하기! \n"
    "L = (수, 금) \n"
    "(4) 리스트 첫 번째에 [월] 노드 삽입하기! \n"
    "L = (월, 수, 금) \n"
    "(5) 리스트 공간을 해제하여 공백 리스트로 만들기! \n"
    "L = () \n";

const std::string kListEditTrace =
    "(1) 리스트에 [월],[수],[일] 노드 삽입하기! \n"
    "L = (월, 수, 일) \n"
    "(2) 리스트에서 [수] 노드 탐색하기! \n"
    "[수]를 찾았습니다.\n"
    "(3) 리스트의 [수] 뒤에 [금] 노드 삽입하기! \n"
    "L = (월, 수, 금, 일) \n"
    "(4) 리스트에서 [일] 노드 삭제하기! \n"
    "L = (월, 수, 금) \n"
    "(5) 리스트 순서를 역순으로 바꾸기! \n"
    "L = (금, 수, 월) \n";

// Step 1 prints no list line here, and this program gets four newlines in kTraces where the others
// get five.
const std::string kCircularListTrace =
    "(1) 원형 연결 리스트 생성하기! \n"
    "(2) 원형 연결 리스트에 [월] 노드 삽입하기! \n"
    " CL = (월) \n"
    "(3) 원형 연결 리스트의 [월] 노드 뒤에 [수] 노드 삽입하기! \n"
    " CL = (월, 수) \n"
    "(4) 원형 연결 리스트의 [수] 노드 뒤에 [금] 노드 삽입하기! \n"
    " CL = (월, 수, 금) \n"
    "(5) 원형 연결 리스트에서 [수] 노드 삭제하기! \n"
    " CL = (월, 금) \n";

const std::string kDoublyListTrace =
    "(1) 이중 연결 리스트 생성하기! \n"
    " DL = () \n"
    "(2) 이중 연결 리스트에 [월] 노드 삽입하기! \n"
    " DL = (월) \n"
    "(3) 이중 연결 리스트의 [월] 노드 뒤에 [수] 노드 삽입하기! \n"
    " DL = (월, 수) \n"
    "(4) 이중 연결 리스트의 [수] 노드 뒤에 [금] 노드 삽입하기! \n"
    " DL = (월, 수, 금) \n"
    "(5) 이중 연결 리스트에서 [수] 노드 삭제하기! \n"
    " DL = (월, 금) \n";

// Each program with one answer per wait, as the course runs it.
const ProgramTrace kTraces[] = {
    {"list_build", newlines(5), kListBuildTrace},
    {"list_edit", newlines(5), kListEditTrace},
    {"circular_list", newlines(4), kCircularListTrace},
    {"doubly_list", newlines(5), kDoublyListTrace},
};

JARYO_TRACE_TESTS(ListPrograms, kTraces);

}  // namespace

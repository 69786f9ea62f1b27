// The four stack programs, run as processes: their traces byte for byte.
#include <string>

#include "testing/program_test.h"

namespace {

using jaryo::test::ProgramTrace;

const std::string kArrayStackTrace =
    "\n** 순차 스택 연산 **\n"
    "\n STACK [ ] "
    "\n STACK [ 1 ] "
    "\n STACK [ 1 2 ] "
    "\n STACK [ 1 2 3 ] "
    "\n STACK [ 1 2 3 ] peek => 3"
    "\n STACK [ 1 2 ] \t pop  => 3"
    "\n STACK [ 1 ] \t pop  => 2"
    "\n STACK [ ] \t pop  => 1";

const std::string kLinkedStackTrace =
    "\n** 연결 스택 연산 **\n"
    "\n STACK [ ] "
    "\n STACK [ 1 ] "
    "\n STACK [ 2 1 ] "
    "\n STACK [ 3 2 1 ] "
    "\n STACK [ 3 2 1 ] peek => 3"
    "\n STACK [ 2 1 ] \t pop  => 3"
    "\n STACK [ 1 ] \t pop  => 2"
    "\n STACK [ ] \t pop  => 1";

const std::string kBracketCheckTrace =
    "{(A+B)-3}*5+[{cos(x+y)+7}-1]*4"
    "\n\n수식의 괄호가 맞게 사용되었습니다!";

const std::string kPostfixEvalTrace =
    "후위 표기식 : 35*62/-"
    "\n\n연산 결과 => 12";

// Each program with one answer per wait, as the course runs it.
const ProgramTrace kTraces[] = {
    {"array_stack", "\n", kArrayStackTrace},
    {"linked_stack", "\n", kLinkedStackTrace},
    {"bracket_check", "\n", kBracketCheckTrace},
    {"postfix_eval", "\n", kPostfixEvalTrace},
};

JARYO_TRACE_TESTS(StackPrograms, kTraces);

}  // namespace

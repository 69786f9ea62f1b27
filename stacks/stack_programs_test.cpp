// The four stack programs, run as processes: their traces byte for byte.
#include <string>

#include "testing/program_test.h"

namespace {

using jaryo::test::kClosedInput;
using jaryo::test::ran_as;
using jaryo::test::run_program;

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

struct Case {
    const char* path;
    const std::string* trace;
};

const Case kPrograms[] = {
    {PROGRAM(array_stack), &kArrayStackTrace},
    {PROGRAM(linked_stack), &kLinkedStackTrace},
    {PROGRAM(bracket_check), &kBracketCheckTrace},
    {PROGRAM(postfix_eval), &kPostfixEvalTrace},
};

TEST(StackPrograms, PrintTheirTraceAndWaitForOneKey) {
    for (const Case& program : kPrograms) {
        SCOPED_TRACE(program.path);
        EXPECT_TRUE(ran_as(run_program(program.path, "\n"), *program.trace));
        EXPECT_TRUE(ran_as(run_program(program.path, kClosedInput), *program.trace));
    }
}

// The one wait takes any character, or end of input; nothing else is read.
TEST(StackPrograms, RunToTheEndWhateverTheInput) {
    const std::string inputs[] = {"\n\n\n", "35*\n", "스택\n", std::string(10000, '(')};
    for (const std::string& input : inputs) {
        for (const Case& program : kPrograms) {
            SCOPED_TRACE(testing::Message() << program.path << " with " << input.size() << " bytes");
            EXPECT_TRUE(ran_as(run_program(program.path, input), *program.trace));
        }
    }
}

}  // namespace

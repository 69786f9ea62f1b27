// The pictures of the stacks: the array stack's column with top, the linked stack from top,
// and the stacks of bracket matching and postfix evaluation as the expression is read.
#include <string>
#include <vector>

#include "pictures/picture_test.h"
#include "stacks/array_stack.h"
#include "stacks/brackets.h"
#include "stacks/linked_stack.h"
#include "stacks/postfix.h"
#include "testing/program_test.h"

namespace {

using namespace jaryo::brackets;
using namespace jaryo::linked_stack;
using namespace jaryo::postfix;
namespace array_stack = jaryo::array_stack;
using jaryo::dot::Picture;
using jaryo::test::capture_output;
using jaryo::test::picture_of;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::same_bytes;

std::string picture_of_array_stack() {
    return picture_of([](Picture* picture) { array_stack::draw_stack(picture); }).lines;
}

// The array stack's one stack, emptied and its cells cleared.
void empty_array_stack() {
    array_stack::top = -1;
    for (int& cell : array_stack::stack) cell = 0;
}

TEST(ArrayStackPicture, ShowsTheLowCellsWithTopAndKeepsPoppedValuesGreyed) {
    empty_array_stack();
    EXPECT_TRUE(
        same_bytes("stack[4] 0 unused\nstack[3] 0 unused\nstack[2] 0 unused\nstack[1] 0 unused\n"
                   "stack[0] 0 unused\ntop -1\nlegend 빈 자리\n",
                   picture_of_array_stack()));

    array_stack::push(10);
    array_stack::push(20);
    EXPECT_TRUE(
        same_bytes("stack[4] 0 unused\nstack[3] 0 unused\nstack[2] 0 unused\n"
                   "stack[1] 20 added\nstack[0] 10 added\ntop 1 -> stack[1]\nlegend 삽입, 빈 자리\n",
                   picture_of_array_stack()));

    array_stack::peek();
    EXPECT_NE(picture_of_array_stack().find("stack[1] 20 found\n"), std::string::npos);

    array_stack::pop();
    EXPECT_TRUE(
        same_bytes("stack[4] 0 unused\nstack[3] 0 unused\nstack[2] 0 unused\n"
                   "stack[1] 20 removed\nstack[0] 10\ntop 0 -> stack[0]\nlegend 삭제, 빈 자리\n",
                   picture_of_array_stack()));
    EXPECT_NE(picture_of_array_stack().find("stack[1] 20 unused\n"), std::string::npos);  // left behind
}

TEST(ArrayStackPicture, AFullStackShowsEveryCellAndItsTop) {
    empty_array_stack();
    for (int i = 0; i < array_stack::STACK_SIZE; i++) array_stack::push(i);
    std::string picture = picture_of_array_stack();
    EXPECT_EQ(picture.rfind("stack[99] 99 added\n", 0), 0u);  // the top cell first, no cell past the array
    EXPECT_NE(picture.find("stack[0] 0 added\ntop 99 -> stack[99]\n"), std::string::npos);
    capture_output([] { array_stack::push(100); });  // refused: the picture stays as it was
    EXPECT_EQ(picture_of_array_stack().rfind("stack[99] 99\n", 0), 0u);
    empty_array_stack();
}

using Stack = LinkedStack<int>;

std::string picture_of_linked_stack() {
    return picture_of([](Picture* picture) { draw_stack<int>(picture); }).lines;
}

TEST(LinkedStackPicture, ShowsTheNodesFromTopAndThePoppedNodeRemoved) {
    Stack::top = nullptr;
    EXPECT_TRUE(same_bytes("top NULL\n", picture_of_linked_stack()));

    Stack::push(1);
    Stack::push(2);
    EXPECT_TRUE(same_bytes("top -> 2\n2 added\n2.link -> 1\n1 added\n1.link NULL\nlegend 삽입\n",
                           picture_of_linked_stack()));
    Stack::pop();
    EXPECT_TRUE(same_bytes("top -> 1\n1\n1.link NULL\n2 removed\n2.link ..> 1\nlegend 삭제\n",
                           picture_of_linked_stack()));
    Stack::pop();
    Stack::pop();  // on the empty stack: a message, and nothing removed
    EXPECT_TRUE(same_bytes("top NULL\n1 removed\n1.link NULL\nlegend 삭제\n", picture_of_linked_stack()));
}

TEST(BracketPictures, ShowTheExpressionReadSoFarAndTheOpenBrackets) {
    std::vector<PictureText> pictures = pictures_taken_by([] { EXPECT_EQ(check_brackets("a(b)"), 1); });
    ASSERT_EQ(pictures.size(), 2u);  // one for each bracket
    EXPECT_TRUE(
        same_bytes("[0] a settled\n[1] ( compared\n[2] b\n[3] )\n"
                   "top -> (\n( added\n(.link NULL\n"
                   "legend 삽입, 지금 읽은 문자, 읽은 문자\n",
                   pictures[0].lines));
    EXPECT_TRUE(
        same_bytes("[0] a settled\n[1] ( settled\n[2] b settled\n[3] ) compared\n"
                   "top NULL\n( removed\n(.link NULL\n"
                   "legend 삭제, 지금 읽은 문자, 읽은 문자\n",
                   pictures[1].lines));
}

// An operator's caption writes out what it computed, its left operand (popped second) first.
TEST(PostfixPictures, ShowTheValuesOnTheStackAfterEachSymbolAndWriteTheOperationOut) {
    std::vector<PictureText> pictures = pictures_taken_by([] { EXPECT_EQ(evaluate_postfix("35*2-"), 13); });
    ASSERT_EQ(pictures.size(), 5u);
    EXPECT_TRUE(
        same_bytes("[0] 3 settled\n[1] 5 settled\n[2] * compared\n[3] 2\n[4] -\n"
                   "top -> 15\n15 added\n15.link NULL\n"
                   "5 removed\n5.link ..> 3\n3 removed\n3.link NULL\n"
                   "legend 삽입, 삭제, 지금 읽은 문자, 읽은 문자\n",
                   pictures[2].lines));
    const char* const kCaptions[] = {"push 3", "push 5", "3 * 5 = 15: 두 수를 꺼내 계산한 값을 넣습니다",
                                     "push 2", "15 - 2 = 13: 두 수를 꺼내 계산한 값을 넣습니다"};
    for (int i = 0; i < 5; i++) {
        const std::string& listed = pictures[i].listed;
        EXPECT_EQ(listed.substr(listed.rfind('\t') + 1), kCaptions[i]);
    }
}

// Each operation's picture says it in its caption, and the peek's marks the top it looked at
// and nothing else: peek and the pop after it each have a picture of their own.
TEST(StackPictures, PeekAndPopEachHaveTheirPictureAndCaption) {
    struct Program {
        const char* program;
        const char* top;  // the top's line in the peek's picture
    };
    for (const Program& stack :
         {Program{PROGRAM(array_stack), "stack[2] 3 found"}, Program{PROGRAM(linked_stack), "3 found"}}) {
        std::vector<PictureText> pictures = jaryo::test::pictures_of_program(stack.program, "\n");
        ASSERT_EQ(pictures.size(), 8u) << stack.program;  // the empty stack, 3 pushes, a peek, 3 pops
        const char* const kCaptions[] = {
            "push 1",  "push 2",  "push 3", "peek → 3: 꺼내지 않고 top의 원소만 봅니다",
            "pop → 3", "pop → 2", "pop → 1"};
        for (int i = 0; i < 7; i++) {
            const std::string& listed = pictures[i + 1].listed;
            EXPECT_EQ(listed.substr(listed.rfind('\t') + 1), kCaptions[i]) << stack.program;
        }
        EXPECT_NE(pictures[4].lines.find(std::string(stack.top) + "\n"), std::string::npos)
            << pictures[4].lines;
        EXPECT_NE(pictures[4].lines.find("legend peek으로 본 원소"), std::string::npos) << pictures[4].lines;
        EXPECT_EQ(pictures[4].lines.find("removed"), std::string::npos) << pictures[4].lines;
        EXPECT_EQ(pictures[5].lines.find("found"), std::string::npos) << pictures[5].lines;
        EXPECT_NE(pictures[5].lines.find("removed"), std::string::npos) << pictures[5].lines;
    }
}

}  // namespace

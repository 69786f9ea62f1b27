// Bracket matching and postfix evaluation on the linked stack.
#include <climits>
#include <string>

#include "stacks/brackets.h"
#include "stacks/linked_stack.h"
#include "stacks/postfix.h"
#include "testing/program_test.h"

namespace {

using namespace jaryo::brackets;
using namespace jaryo::linked_stack;
using namespace jaryo::postfix;

using jaryo::test::capture_output;
using jaryo::test::ran_as;
using jaryo::test::run_in_child;
using jaryo::test::same_bytes;

TEST(CheckBrackets, PairedAndNestedOrNot) {
    struct Case {
        const char* expression;
        int result;
    };
    const Case cases[] = {
        {"{(A+B)-3}*5+[{cos(x+y)+7}-1]*4", 1},
        {"", 1},
        {"a+b*7", 1},
        {"([{}])()[]{}", 1},
        {"수식 (가+나)", 1},  // the bytes of Korean text are skipped
        {"a)b", 0},           // nothing open to close
        {"([)]", 0},          // crossed pairs
        {"((a)", 0},          // one left open
        {"(]", 0},
        {"{)", 0},
        {"[}", 0},
        {"}", 0},
        {"(((", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        int result = -1;
        EXPECT_TRUE(same_bytes("", capture_output([&] { result = check_brackets(c.expression); })));
        EXPECT_EQ(result, c.result);
    }
}

// An early answer or a bracket left open leaves nodes on the stack; the next call ignores them.
TEST(CheckBrackets, EachCallStartsFromAnEmptyStack) {
    EXPECT_EQ(check_brackets("(((("), 0);
    EXPECT_EQ(check_brackets("()"), 1);
    EXPECT_EQ(check_brackets("[(]"), 0);
    EXPECT_EQ(check_brackets(")"), 0);
}

TEST(EvaluatePostfix, ValuesOfWellFormedExpressions) {
    struct Case {
        const char* expression;
        int value;
    };
    const Case cases[] = {
        {"35*62/-", 12}, {"7", 7},   {"82-", 6},  // the right operand is the one pushed last
        {"82/", 4},      {"72/", 3},              // division truncates toward zero
        {"07-2/", -3},                            // -7 / 2
        {"12", 2},                                // two operands; the top one is the result
        {"93+2*4-", 20}, {" ", -16},              // any other character is taken as a digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        int value = -1;
        EXPECT_TRUE(same_bytes("", capture_output([&] { value = evaluate_postfix(c.expression); })));
        EXPECT_EQ(value, c.value);
    }
}

TEST(EvaluatePostfix, MissingOperandsAreZeroAfterTheStackMessage) {
    const std::string message = "\n\n Stack is empty !\n";
    int value = -1;
    EXPECT_TRUE(same_bytes(message, capture_output([&value] { value = evaluate_postfix("5+"); })));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(same_bytes(message, capture_output([&value] { value = evaluate_postfix(""); })));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(same_bytes(message + message, capture_output([&value] { value = evaluate_postfix("-"); })));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(same_bytes(message, capture_output([&value] { value = evaluate_postfix("3-"); })));
    EXPECT_EQ(value, -3);  // 0 - 3
}

// Results that leave 32 bits wrap around modulo 2^32, without the undefined signed overflow
// the sanitizer would stop at. 9^10 = 3486784401 wraps to -808182895 and 9^11 = 31381059609
// to 1316288537; 2^31 wraps to INT_MIN.
TEST(EvaluatePostfix, OverflowWrapsAroundModulo2To32) {
    const std::string nine_to_10 = "99*9*9*9*9*9*9*9*9*";
    const std::string nine_to_11 = nine_to_10 + "9*";
    std::string two_to_31 = "2";
    for (int i = 0; i < 30; i++) two_to_31 += "2*";  // 2 doubled thirty times
    struct Case {
        std::string expression;
        int value;
    };
    const Case cases[] = {
        {nine_to_10, -808182895},  // a product
        {nine_to_11, 1316288537},
        {nine_to_11 + nine_to_11 + "+", -1662390222},          // a sum: 2632577074 - 2^32
        {nine_to_10 + "2*0" + nine_to_10 + "--", 1870418611},  // a difference: -1616365790 - 808182895 + 2^32
        {two_to_31, INT_MIN},
        {two_to_31 + "01-/", INT_MIN},  // INT_MIN / -1 wraps as well
        {two_to_31 + "01-*", INT_MIN},  // and so does INT_MIN * -1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(evaluate_postfix(c.expression.c_str()), c.value);
    }
}

TEST(EvaluatePostfix, DivisionByZeroEndsTheProcessAfterAMessage) {
    for (const char* expression : {"50/", "33-0/", "00/"}) {
        SCOPED_TRACE(expression);
        auto run = run_in_child([expression] {
            evaluate_postfix(expression);
            std::printf("after the division");
        });
        EXPECT_TRUE(ran_as(run, "\n\n Division by zero !\n", 1));
    }
}

}  // namespace

// The three foundation programs that read the keyboard, run as processes: string_length and
// student_input with their lines, factorial_trace with its number, each also with input
// closed, cut short, empty, too long and not what it expects.
#include <string>
#include <string_view>

#include "testing/program_test.h"

namespace {

using jaryo::test::as_printed;
using jaryo::test::ended_by_itself;
using jaryo::test::kClosedInput;
using jaryo::test::Outcome;
using jaryo::test::ran_as;
using jaryo::test::run_program;

// --- string_length -------------------------------------------------------------------------

// The trace of string_length for a line that it keeps as `kept`, `length` bytes long.
std::string string_length_trace(const std::string& kept, int length) {
    return "\n문자열을 입력하세요 : "
           "\n입력된 문자열은 \n \"" +
           kept + "\" \n입니다.\n\n입력된 문자열의 길이 = " + std::to_string(length) + " \n";
}

TEST(StringLength, EchoesHelloAndCountsItsBytes) {
    EXPECT_TRUE(ran_as(run_program(PROGRAM(string_length), "Hello\n\n"),
                       "\n문자열을 입력하세요 : "
                       "\n입력된 문자열은 \n \"Hello\" \n입니다."
                       "\n\n입력된 문자열의 길이 = 5 \n"));
}

TEST(StringLength, MeasuresEveryKindOfLine) {
    struct Case {
        const char* what;
        std::string input;
        std::string kept;
        int length;
    };
    const std::string x49(49, 'x');
    const Case cases[] = {
        {"Hangul: two bytes a syllable", "자료 구조\n\n", "자료 구조", 9},
        {"blanks are bytes too", "  a b  \n\n", "  a b  ", 7},
        {"an empty line", "\n\n", "", 0},
        {"input closed at once", std::string(kClosedInput), "", 0},
        {"input ended before the line end", "Hello", "Hello", 5},
        {"an exact fit of 49 bytes", x49 + "\n\n", x49, 49},
        {"one byte over", x49 + "y\n\n", x49, 49},
        {"far over, and the rest of the line dropped", x49 + std::string(3000, 'y') + "\nz\n", x49, 49},
        {"a NUL ends the string", std::string("ab\0cd\n\n", 7), "ab", 2},
        {"bytes 0x80 to 0xFF that are no Hangul", "\x80\xFF\xC9\n\n", "\x80\xFF\xC9", 3},
        {"more lines than one", "first\nsecond\nthird\n", "first", 5},
        {"a line that ends with CR LF", "자료 구조\r\n\r\n", "자료 구조", 9},
        {"a CR inside the line is a byte of it", "a\rb\r\r\n\n", "a\rb\r", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(
            ran_as(run_program(PROGRAM(string_length), c.input), string_length_trace(c.kept, c.length)));
    }
}

// --- student_input -------------------------------------------------------------------------

// The six prompts as they stand when every answer is given by a line.
const std::string kStudentPrompts =
    "\n 학생 1의 이름 :  학생 1의 학과 :  학생 1의 학번 : "
    "\n 학생 2의 이름 :  학생 2의 학과 :  학생 2의 학번 : ";

// The echo of the six fields, in the order they were asked.
std::string student_echo(const std::string (&fields)[6]) {
    return "\n\n 학생1\n\t" + fields[0] + "\n\t" + fields[1] + "\n\t" + fields[2] +  //
           "\n\n 학생2\n\t" + fields[3] + "\n\t" + fields[4] + "\n\t" + fields[5];
}

TEST(StudentInput, EchoesTwoStudentsGroupedByStudent) {
    EXPECT_TRUE(ran_as(
        run_program(PROGRAM(student_input), "홍길동\n컴퓨터공학과\n2023001\n김영희\n전자공학과\n2023002\n\n"),
        "\n 학생 1의 이름 :  학생 1의 학과 :  학생 1의 학번 : "
        "\n 학생 2의 이름 :  학생 2의 학과 :  학생 2의 학번 : "
        "\n\n 학생1"
        "\n\t홍길동"
        "\n\t컴퓨터공학과"
        "\n\t2023001"
        "\n\n 학생2"
        "\n\t김영희"
        "\n\t전자공학과"
        "\n\t2023002"));
}

TEST(StudentInput, KeepsEachFieldWithinItsNineteenBytes) {
    struct Case {
        const char* what;
        std::string input;
        std::string fields[6];
    };
    const std::string x19(19, 'x');
    const Case cases[] = {
        {"blanks inside answers",
         "Hong Gil Dong\n Data  Structure \n2023 001\na\tb\nc\nd\n",
         {"Hong Gil Dong", " Data  Structure ", "2023 001", "a\tb", "c", "d"}},
        {"empty answers", "\n\n\n\n\n\n\n", {"", "", "", "", "", ""}},
        {"answers of 19 bytes and longer",
         x19 + "\n" + x19 + "y\n" + x19 + std::string(500, 'y') + "\nb\nc\nd\n",
         {x19, x19, x19, "b", "c", "d"}},
        {"a nine-syllable answer fills 18 of its 19 bytes",
         "가나다라마바사아자\n\n\n\n\n\n",
         {"가나다라마바사아자", "", "", "", "", ""}},
        {"the last answer without a line end", "a\nb\nc\nd\ne\nf", {"a", "b", "c", "d", "e", "f"}},
        {"more lines than answers", "a\nb\nc\nd\ne\nf\ng\nh\n", {"a", "b", "c", "d", "e", "f"}},
        {"answers that end with CR LF", "a\r\n\r\nc\r\nd\r\ne\r\nf\r\n", {"a", "", "c", "d", "e", "f"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(
            ran_as(run_program(PROGRAM(student_input), c.input), kStudentPrompts + student_echo(c.fields)));
    }
}

// Input that ends before an answer leaves that answer and every later one empty; the
// program asks on and echoes to its end.
TEST(StudentInput, GoesOnToItsEndWhenInputEndsAtAnyAnswer) {
    const char* const answers[6] = {"name1", "dept1", "num1", "name2", "dept2", "num2"};
    for (int given = 0; given < 6; given++) {
        SCOPED_TRACE(testing::Message() << given << " answers given");
        std::string input;
        std::string fields[6];
        for (int i = 0; i < given; i++) {
            input += std::string(answers[i]) + "\n";
            fields[i] = answers[i];
        }
        EXPECT_TRUE(
            ran_as(run_program(PROGRAM(student_input), input), kStudentPrompts + student_echo(fields)));
    }
}

// --- factorial_trace -----------------------------------------------------------------------

const std::string kPrompt = "\n 정수를 입력하세요 : ";

TEST(FactorialTrace, TracesTheCallsAndReturnsForFour) {
    EXPECT_TRUE(ran_as(run_program(PROGRAM(factorial_trace), "4\n\n"),
                       "\n 정수를 입력하세요 : "
                       "\n fact(4) 함수 호출!"
                       "\n fact(3) 함수 호출!"
                       "\n fact(2) 함수 호출!"
                       "\n fact(1) 함수 호출!"
                       "\n fact(1) 값 1 반환!!"
                       "\n fact(2) 값 2 반환!!"
                       "\n fact(3) 값 6 반환!!"
                       "\n fact(4) 값 24 반환!!"
                       "\n\n 4의 팩토리얼 값은 24입니다.\n"));
}

const std::string kBaseCase = "\n fact(1) 함수 호출!\n fact(1) 값 1 반환!!";

TEST(FactorialTrace, NumbersUpToOneGiveTheFixedBaseCase) {
    struct Case {
        std::string input;
        std::string shown;
    };
    const Case cases[] = {
        {"1\n\n", "1"},
        {"0\n\n", "0"},
        {"-3\n\n", "-3"},
        {"-2147483648\n\n", "-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_TRUE(ran_as(run_program(PROGRAM(factorial_trace), c.input),
                           kPrompt + kBaseCase + "\n\n " + c.shown + "의 팩토리얼 값은 1입니다.\n"));
    }
}

const std::string kCallsFrom12 =
    "\n fact(12) 함수 호출!"
    "\n fact(11) 함수 호출!"
    "\n fact(10) 함수 호출!"
    "\n fact(9) 함수 호출!"
    "\n fact(8) 함수 호출!"
    "\n fact(7) 함수 호출!"
    "\n fact(6) 함수 호출!"
    "\n fact(5) 함수 호출!"
    "\n fact(4) 함수 호출!"
    "\n fact(3) 함수 호출!"
    "\n fact(2) 함수 호출!"
    "\n fact(1) 함수 호출!"
    "\n fact(1) 값 1 반환!!"
    "\n fact(2) 값 2 반환!!"
    "\n fact(3) 값 6 반환!!"
    "\n fact(4) 값 24 반환!!"
    "\n fact(5) 값 120 반환!!"
    "\n fact(6) 값 720 반환!!"
    "\n fact(7) 값 5040 반환!!"
    "\n fact(8) 값 40320 반환!!"
    "\n fact(9) 값 362880 반환!!"
    "\n fact(10) 값 3628800 반환!!"
    "\n fact(11) 값 39916800 반환!!"
    "\n fact(12) 값 479001600 반환!!";

TEST(FactorialTrace, TwelveIsTheLastThatFitsAndThirteenWraps) {
    EXPECT_TRUE(ran_as(run_program(PROGRAM(factorial_trace), "12\n\n"),
                       kPrompt + kCallsFrom12 + "\n\n 12의 팩토리얼 값은 479001600입니다.\n"));

    // 13! = 6227020800 = 2^32 + 1932053504: its low 32 bits are printed.
    std::string calls_from_13 = kCallsFrom12;
    calls_from_13.insert(0, "\n fact(13) 함수 호출!");
    EXPECT_TRUE(ran_as(run_program(PROGRAM(factorial_trace), "13\n\n"),
                       kPrompt + calls_from_13 + "\n fact(13) 값 1932053504 반환!!" +
                           "\n\n 13의 팩토리얼 값은 1932053504입니다.\n"));
}

// The number is read as scanf's %d reads it; what follows it on the line is taken by the two
// final waits.
TEST(FactorialTrace, ReadsTheNumberAsScanfDoes) {
    const std::string five = kPrompt + "\n fact(5) 함수 호출!\n fact(4) 함수 호출!\n fact(3) 함수 호출!" +
                             "\n fact(2) 함수 호출!" + kBaseCase +
                             "\n fact(2) 값 2 반환!!\n fact(3) 값 6 반환!!\n fact(4) 값 24 반환!!" +
                             "\n fact(5) 값 120 반환!!\n\n 5의 팩토리얼 값은 120입니다.\n";
    for (std::string_view input :
         {"5\n\n", "5", "+5\n", "\n\n  5\n", "5abc\n", "5 6\n", "005\n", "\r\n5\r\n"}) {
        SCOPED_TRACE(input);
        EXPECT_TRUE(ran_as(run_program(PROGRAM(factorial_trace), input), five));
    }
}

const std::string kNotANumber = kPrompt + "\n\n 입력이 int 범위의 정수가 아닙니다.\n";

TEST(FactorialTrace, RefusesInputThatIsNoIntWithStatusOne) {
    for (std::string_view input :
         {kClosedInput, std::string_view("\n\n\n"), std::string_view("abc\n"), std::string_view("-\n"),
          std::string_view("가\n"), std::string_view("x5\n"), std::string_view("2147483648\n"),
          std::string_view("-99999999999\n"), std::string_view("4294967300\n")}) {
        SCOPED_TRACE(testing::Message() << "input \"" << input << "\"");
        EXPECT_TRUE(ran_as(run_program(PROGRAM(factorial_trace), input), kNotANumber, 1));
    }
}

// 1000 calls deep is the limit; a larger number is refused before any call.
TEST(FactorialTrace, RefusesNumbersAboveOneThousandWithStatusOne) {
    const std::string too_large = kPrompt + "\n\n 1000보다 큰 수의 팩토리얼은 계산하지 않습니다.\n";
    for (std::string_view input : {"1001\n", "10000\n", "2147483647\n"}) {
        SCOPED_TRACE(input);
        EXPECT_TRUE(ran_as(run_program(PROGRAM(factorial_trace), input), too_large, 1));
    }

    const Outcome run = run_program(PROGRAM(factorial_trace), "1000\n\n");
    EXPECT_TRUE(ended_by_itself(run));
    const std::string first_call = as_printed(kPrompt + "\n fact(1000) 함수 호출!\n fact(999) 함수 호출!");
    const std::string last_return =
        as_printed("\n fact(1000) 값 0 반환!!\n\n 1000의 팩토리얼 값은 0입니다.\n");
    EXPECT_EQ(run.out.substr(0, first_call.size()), first_call);
    ASSERT_GE(run.out.size(), last_return.size());
    EXPECT_EQ(run.out.substr(run.out.size() - last_return.size()), last_return);
}

}  // namespace

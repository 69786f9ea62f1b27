// The memory pictures of the foundation programs, taken by their drawing builds: variables as
// boxes with their values, pointers as arrows to what they point at, arrays as rows of cells,
// and the call stack of the recursive factorial.
#include <string>
#include <vector>

#include "pictures/picture_test.h"
#include "testing/program_test.h"

namespace {

using jaryo::test::drawing_build;
using jaryo::test::newlines;
using jaryo::test::Outcome;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::run_program;
using jaryo::test::same_bytes;

// The pictures the drawing build of the program at `path` takes with `input`.
std::vector<PictureText> pictures_of(const char* path, const std::string& input) {
    return jaryo::test::pictures_of_program(path, input);
}

TEST(PointerBasicsPictures, ThePointerMovesFromITJAndIGetsTheValueOfJ) {
    std::vector<PictureText> pictures = pictures_of(PROGRAM(pointer_basics), newlines(1));
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_TRUE(same_bytes("i 10\nj 20\n", pictures[0].lines));  // ptr holds no address yet: not drawn
    EXPECT_TRUE(same_bytes("i 10\nj 20\nptr -> i\n", pictures[1].lines));
    EXPECT_TRUE(same_bytes("i 10\nj 20\nptr -> j\n", pictures[2].lines));
    EXPECT_TRUE(same_bytes("i 20\nj 20\nptr -> j\n", pictures[3].lines));
}

TEST(PointerToPointerPictures, ThePointerToPointerLeadsToTheFirstStringPointer) {
    std::vector<PictureText> pictures = pictures_of(PROGRAM(pointer_to_pointer), newlines(1));
    ASSERT_EQ(pictures.size(), 3u);
    const std::string strings =
        "[0] K\n[1] o\n[2] r\n[3] e\n[4] a\n[5] NUL\n"
        "[0] S\n[1] e\n[2] o\n[3] u\n[4] l\n[5] NUL\n";
    EXPECT_TRUE(
        same_bytes("ptrptr -> ptrArray[0]\n"
                   "ptrArray[0] -> [0] found\nptrArray[1] -> [0]\n" +
                       strings + "legend 지금 출력한 것\n",
                   pictures[0].lines));
    EXPECT_TRUE(
        same_bytes("ptrptr -> ptrArray[0] found\n"
                   "ptrArray[0] -> [0]\nptrArray[1] -> [0]\n" +
                       strings + "legend 지금 출력한 것\n",
                   pictures[2].lines));
    // Each arrow of ptrArray reaches the first character of its own string, leaving its cell from
    // the side, clear of the index and the address written under it.
    EXPECT_NE(pictures[2].dot.find("a2:c0:sw -> a3:c0"), std::string::npos) << pictures[2].dot;
    EXPECT_NE(pictures[2].dot.find("a2:c1:se -> a4:c0"), std::string::npos) << pictures[2].dot;
}

// No arrow of the memory pictures runs through a name, a value or an address.
TEST(PointerPictures, NoArrowRunsThroughAText) {
    JARYO_SKIP_WITHOUT(jaryo::test::can_render(), jaryo::test::kRenderTools);
    for (const char* program : {PROGRAM(pointer_basics), PROGRAM(pointer_to_pointer)}) {
        SCOPED_TRACE(program);
        EXPECT_EQ(jaryo::test::texts_crossed_in(pictures_of(program, newlines(1))),
                  std::vector<std::string>{});
    }
}

TEST(StringPointerArrayPictures, OnlyThePointerChangesToTheNewString) {
    std::vector<PictureText> pictures = pictures_of(PROGRAM(string_pointer_array), newlines(1));
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(
        same_bytes("ptrArray[3] -> 386번지 4 / 7\nptrArray[2] -> Mapo\nptrArray[1] -> Seoul\n"
                   "ptrArray[0] -> Korea\nKorea\nSeoul\nMapo\n386번지 4 / 7\n",
                   pictures[0].lines));
    EXPECT_TRUE(
        same_bytes("ptrArray[3] -> 386번지 4 / 7\nptrArray[2] -> Jongno added\nptrArray[1] -> Seoul\n"
                   "ptrArray[0] -> Korea\nKorea\nSeoul\nJongno\n386번지 4 / 7\nlegend 바뀐 포인터\n",
                   pictures[1].lines));
    EXPECT_NE(
        pictures[1].listed.find("\tptrArray[2]에 새 문자열의 주소를 넣음: 포인터만 바뀌고 \"Mapo\"는 그대로"),
        std::string::npos)
        << pictures[1].listed;
}

TEST(RecordPictures, TheRecordsFieldsAndThePointerToIt) {
    std::vector<PictureText> record = pictures_of(PROGRAM(employee_record), newlines(1));
    ASSERT_EQ(record.size(), 1u);
    EXPECT_TRUE(same_bytes("emp_ptr -> name\ngroup employee\nname 타파하\njoin_year 2015\nsalary 5900\n",
                           record[0].lines));

    std::vector<PictureText> table = pictures_of(PROGRAM(employee_array), newlines(1));
    ASSERT_EQ(table.size(), 4u);
    EXPECT_TRUE(
        same_bytes("employees[0].name 가나다\nemployees[0].join_year 2014\nemployees[0].salary 4200\n"
                   "employees[1].name 라마바\nemployees[1].join_year 2015\nemployees[1].salary 3300\n"
                   "employees[2].name 사아자 found\nemployees[2].join_year 2015 found\n"
                   "employees[2].salary 3500 found\n"
                   "employees[3].name 차카타\nemployees[3].join_year 2016\nemployees[3].salary 2900\n"
                   "legend 지금 출력한 원소\n",
                   table[2].lines));
    EXPECT_NE(table[2].listed.find("employees[2]"), std::string::npos) << table[2].listed;
}

TEST(CharArrayPictures, ThePrintStopsAtTheFirstNul) {
    std::vector<PictureText> pictures = pictures_of(PROGRAM(char_array), newlines(1));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].lines.rfind("str[0] D settled\nstr[1] a settled\n", 0), 0u) << pictures[0].lines;
    EXPECT_NE(pictures[0].lines.find("str[14] ! settled\nstr[15] NUL compared\nstr[16] NUL\n"),
              std::string::npos);
    EXPECT_NE(pictures[0].lines.find("str[19] NUL\nlegend 멈춘 자리: NUL, 출력한 문자\n"), std::string::npos);
}

// What the trace prints from tail_ptr is marked, and after the writes through ptr1 the bytes
// that now differ from the copy in string2: the five of "Peace", not the "s" that stays.
TEST(StringPointersPictures, MarksWhatWasPrintedAndWhatPtr1Changed) {
    std::vector<PictureText> pictures = pictures_of(PROGRAM(string_pointers), newlines(1));
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_NE(pictures[0].lines.find("string1[6]\nstring1[7] c found\n"), std::string::npos)
        << pictures[0].lines;
    EXPECT_NE(pictures[0].lines.find("string1[16] ! found\nstring1[17] NUL\n"), std::string::npos);
    EXPECT_EQ(pictures[1].lines.find(" found\n"), std::string::npos) << pictures[1].lines;
    EXPECT_NE(pictures[2].lines.find("string1[0] P added\n"), std::string::npos) << pictures[2].lines;
    EXPECT_NE(pictures[2].lines.find("string1[4] e added\nstring1[5] s\n"), std::string::npos);
    EXPECT_NE(pictures[2].lines.find("string2[0] D\n"), std::string::npos);
    const char* const captions[] = {"ptr1 + 7, tail_ptr: 같은 곳을 가리켜", "string2에 복사",
                                    "ptr1로 string1의 5바이트를 바꿈"};
    for (int i = 0; i < 3; i++)
        EXPECT_NE(pictures[i].listed.find(captions[i]), std::string::npos) << pictures[i].listed;
}

TEST(ArrayPictures, ThreeDimensionalArrayFillsRowByRowAndLeavesTheRestUnread) {
    std::vector<PictureText> pictures = pictures_of(PROGRAM(array_3d), newlines(1));
    ASSERT_EQ(pictures.size(), 6u);  // one for each row of four
    const std::string& second = pictures[1].lines;
    EXPECT_EQ(second.rfind("group array[0]\narray[0][0][0] 1\n", 0), 0u) << second;
    EXPECT_NE(second.find("array[0][1][0] 5 added\n"), std::string::npos);
    EXPECT_NE(second.find("array[0][2][0] unused\n"), std::string::npos);
    EXPECT_NE(second.find("group array[1]\narray[1][0][0] unused\n"), std::string::npos);
}

TEST(FactorialPictures, EachCallIsAFrameOnTheStackUntilItReturns) {
    std::vector<PictureText> pictures = pictures_of(PROGRAM(factorial_trace), "3\n\n");
    ASSERT_EQ(pictures.size(), 6u);  // three calls, three returns
    EXPECT_TRUE(same_bytes("호출 스택[0] fact(3) added\nlegend 지금 시작한 호출\n", pictures[0].lines));
    EXPECT_TRUE(
        same_bytes("호출 스택[2] fact(1) added\n호출 스택[1] fact(2)\n호출 스택[0] fact(3)\n"
                   "legend 지금 시작한 호출\n",
                   pictures[2].lines));
    EXPECT_TRUE(
        same_bytes("호출 스택[1] fact(2) = 2 removed\n호출 스택[0] fact(3)\nlegend 값을 반환하는 호출\n",
                   pictures[4].lines));
    EXPECT_NE(pictures[4].listed.find("fact(2) 반환: 값 2"), std::string::npos) << pictures[4].listed;
}

// fact(0) and fact(-2) stop at once, and the trace calls them fact(1): so does their frame,
// and the caption says which call it was.
TEST(FactorialPictures, ACallBelowOneIsFramedAsTheTraceNamesIt) {
    for (const char* input : {"0\n\n", "-2\n\n"}) {
        std::vector<PictureText> pictures = pictures_of(PROGRAM(factorial_trace), input);
        ASSERT_EQ(pictures.size(), 2u) << input;
        EXPECT_TRUE(same_bytes("호출 스택[0] fact(1) added\nlegend 지금 시작한 호출\n", pictures[0].lines));
        EXPECT_TRUE(
            same_bytes("호출 스택[0] fact(1) = 1 removed\nlegend 값을 반환하는 호출\n", pictures[1].lines));
        const std::string call = std::string("fact(") + (input[0] == '0' ? "0" : "-2") + ") 호출";
        EXPECT_NE(pictures[0].listed.find(call), std::string::npos) << pictures[0].listed;
    }
}

}  // namespace

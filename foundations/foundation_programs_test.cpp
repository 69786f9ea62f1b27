// The ten foundation programs that read nothing but their final key, run as processes: their
// traces byte for byte, and where they print addresses, the text around the addresses and
// the relations between them.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "testing/program_test.h"

namespace {

using jaryo::test::expect_address_traces;
using jaryo::test::ProgramTrace;
using jaryo::test::whole_stack_address;

// --- Programs with fixed traces -----------------------------------------------------------

// The sizes of the platform: long has 8 bytes on 64-bit Linux and macOS, 4 on Windows and in
// the browser build.
#if defined(_WIN32)
const bool kLongOfFourBytes = true;
#else
// Defined above kTypeSizesTrace, which reads it: namespace-scope objects that need run-time
// initialization get it in order of definition within a file.
const bool kLongOfFourBytes = jaryo::test::programs_are_wasm32();
#endif
// Each array total is 100 times the element size, so a long of 4 bytes gives 400 and one of 8
// gives 800. The first part is wrapped in std::string because + cannot join two literals, and the
// parentheses keep the whole ?: as the right operand, since + binds tighter.
const std::string kTypeSizesTrace =
    std::string(
        "\n char c 크기 = 1 \t: char c_array 크기 =  100"
        "\n int i 크기 = 4 \t: int i_array 크기 =  400"
        "\n short s 크기 = 2 \t: short s_array 크기 =  200"
        "\n float f 크기 = 4 \t: float f_array 크기 =  400"
        "\n long l 크기 = ") +
    (kLongOfFourBytes ? "4 \t: long l_array 크기 =  400" : "8 \t: long l_array 크기 =  800");

// The two spaces before each year come from the width in "%3d": the number 1 is padded to three
// columns.
const std::string kGradeReportTrace =
    "\n *** 학년별 취득 학점 *** \n\n"
    "  1학년 : 총점 = 91, 등급 = A\n"
    "  2학년 : 총점 = 86, 등급 = B\n"
    "  3학년 : 총점 = 97, 등급 = A\n";

// The last index runs fastest and the values count up from 1, so array[i][j][k] is 12i + 4j + k +
// 1; array[1][2][0], for example, is 12 + 8 + 0 + 1 = 21.
const std::string kArray3dTrace =
    "\n array[0][0][0] = 1"
    "\n array[0][0][1] = 2"
    "\n array[0][0][2] = 3"
    "\n array[0][0][3] = 4"
    "\n array[0][1][0] = 5"
    "\n array[0][1][1] = 6"
    "\n array[0][1][2] = 7"
    "\n array[0][1][3] = 8"
    "\n array[0][2][0] = 9"
    "\n array[0][2][1] = 10"
    "\n array[0][2][2] = 11"
    "\n array[0][2][3] = 12"
    "\n array[1][0][0] = 13"
    "\n array[1][0][1] = 14"
    "\n array[1][0][2] = 15"
    "\n array[1][0][3] = 16"
    "\n array[1][1][0] = 17"
    "\n array[1][1][1] = 18"
    "\n array[1][1][2] = 19"
    "\n array[1][1][3] = 20"
    "\n array[1][2][0] = 21"
    "\n array[1][2][1] = 22"
    "\n array[1][2][2] = 23"
    "\n array[1][2][3] = 24";

const std::string kCharArrayTrace = "\n문자 배열 str[] : Data Structure!";

// The same four strings printed twice; only the third differs, Mapo before the pointer is changed
// and Jongno after it.
const std::string kStringPointerArrayTrace =
    "\n Korea"
    "\n Seoul"
    "\n Mapo"
    "\n 386번지 4 / 7"
    "\n\n"
    "\n Korea"
    "\n Seoul"
    "\n Jongno"
    "\n 386번지 4 / 7";

// The salary line ends with a space and a newline, and the next record opens with a newline of its
// own, which leaves one blank line between records.
const std::string kEmployeeArrayTrace =
    "\n 이름 : 가나다"
    "\n 입사 : 2014"
    "\n 연봉 : 4200 \n"
    "\n 이름 : 라마바"
    "\n 입사 : 2015"
    "\n 연봉 : 3300 \n"
    "\n 이름 : 사아자"
    "\n 입사 : 2015"
    "\n 연봉 : 3500 \n"
    "\n 이름 : 차카타"
    "\n 입사 : 2016"
    "\n 연봉 : 2900 \n";

// Unlike a record of kEmployeeArrayTrace, this one ends right after the salary, with no space or
// newline.
const std::string kEmployeeRecordTrace =
    "\n 이름 : 타파하"
    "\n 입사 : 2015"
    "\n 연봉 : 5900";

// Each program with the one key it waits for.
const ProgramTrace kTraces[] = {
    {"type_sizes", "\n", kTypeSizesTrace},
    {"grade_report", "\n", kGradeReportTrace},
    {"array_3d", "\n", kArray3dTrace},
    {"char_array", "\n", kCharArrayTrace},
    {"string_pointer_array", "\n", kStringPointerArrayTrace},
    {"employee_array", "\n", kEmployeeArrayTrace},
    {"employee_record", "\n", kEmployeeRecordTrace},
};

// The programs that print addresses are not in kTraces, because their output changes from run to
// run; each has its own test below.
JARYO_TRACE_TESTS(FoundationPrograms, kTraces);

// --- Programs that print addresses ---------------------------------------------------------

TEST(StringPointers, PrintsTheArrayThroughItsPointerBackwardsCopiedAndOverwritten) {
    // Each @ stands for a printed address, and the check receives the addresses in the order they
    // appear. "come true!" is the text from index 7 on, past "Dreams ". The last line keeps the
    // "s" at index 5, because only the first five characters are overwritten, while string2 was
    // copied earlier and still shows the old text.
    expect_address_traces("string_pointers",
                          "\n string1의 주소 = @ \t ptr1 = @"
                          "\n string1 = Dreams come true! \n ptr1 = Dreams come true!"
                          "\n\n come true!"
                          "\n come true! \n\n "
                          "!eurt emoc smaerD"
                          "\n\n string1 = Dreams come true!"
                          "\n string2 = Dreams come true!"
                          "\n\n string1 = Peaces come true!\n",
                          [](const std::vector<std::uintmax_t>& a) {
                              EXPECT_EQ(a[0], a[1]);  // the array and the pointer to it
                              EXPECT_TRUE(whole_stack_address(a[0]));
                          });
}

TEST(PointerBasics, KeepsItsOwnAddressWhileItsValueMoves) {
    // The label is spelled "참조 값" in the first step and "참조값" in the second, just as the program
    // prints it, so the two must not be made alike.
    expect_address_traces("pointer_basics",
                          "\n i의 값 = 10 \n j의 값 = 20"
                          "\n i의 메모리 주소(&i) = @"
                          "\n j의 메모리 주소(&j) = @"
                          "\n\n << ptr=&i 실행 >>"
                          "\n ptr의 메모리 주소(&ptr) = @"
                          "\n ptr의 값(ptr) = @"
                          "\n ptr의 참조 값(*ptr) = 10"
                          "\n\n << ptr=&j 실행 >>"
                          "\n ptr의 메모리 주소(&ptr) = @"
                          "\n ptr의 값(ptr) = @"
                          "\n ptr의 참조값(*ptr) = 20"
                          "\n\n << i=*ptr 실행 >>"
                          "\n i의 값 = 20",
                          [](const std::vector<std::uintmax_t>& a) {
                              // The six addresses come as &i, &j, &ptr, ptr, &ptr, ptr; the last
                              // three are compared with these first three.
                              const std::uintmax_t i = a[0], j = a[1], ptr = a[2];
                              // Only inequality is checked, since the language does not fix the
                              // order in which separate local variables are laid out.
                              EXPECT_NE(i, j);
                              EXPECT_NE(ptr, i);
                              EXPECT_NE(ptr, j);
                              EXPECT_EQ(a[3], i);    // ptr = &i
                              EXPECT_EQ(a[4], ptr);  // the pointer itself has not moved
                              EXPECT_EQ(a[5], j);    // ptr = &j
                              for (std::uintmax_t address : {i, j, ptr})
                                  EXPECT_TRUE(whole_stack_address(address));
                          });
}

TEST(PointerToPointer, ReachesTheSameStringsAtEveryLevel) {
    // The spacing around "=" and the parentheses varies between the lines for element 0 and
    // element 1, as it does in the program's own format strings.
    expect_address_traces(
        "pointer_to_pointer",
        "\n ptrArray[0]의 주소 (&ptrArray[0]) = @"
        "\n ptrArray[0]의 값 (ptrArray[0]) = @"
        "\n ptrArray[0]의 참조값 (*ptrArray[0]) = K"
        "\n ptrArray[0]의 참조문자열 (*ptrArray[0]) = Korea \n"
        "\n ptrArray[1]의 주소 (&ptrArray[1]) = @"
        "\n ptrArray[1]의 값 (ptrArray[1]) = @"
        "\n ptrArray[1]의 참조값 (*ptrArray[1]) = S"
        "\n ptrArray[1]의 참조문자열(*ptrArray[1])= Seoul \n"
        "\n ptrptr의 주소 (&ptrptr) = @"
        "\n ptrptr의 값 (ptrptr) = @"
        "\n ptrptr의 1차 참조값 ( *ptrptr) = @"
        "\n ptrptr의 2차 참조값 (**ptrptr) = K"
        "\n ptrptr의 2차 참조문자열 (**ptrptr) = Korea"
        "\n\n *ptrArray[0] : Korea"
        "\n **ptrptr : Korea"
        "\n\n *ptrArray[1] : Seoul"
        "\n **(ptrptr+1) : Seoul",
        [](const std::vector<std::uintmax_t>& a) {
            // The seven addresses come as &ptrArray[0], ptrArray[0], &ptrArray[1], ptrArray[1],
            // &ptrptr, ptrptr, *ptrptr.
            const std::uintmax_t element0 = a[0], korea = a[1], element1 = a[2], seoul = a[3];
            // The subtraction is unsigned, so an element 1 lying below element 0 would wrap to a
            // huge number and fail here too.
            EXPECT_EQ(element1 - element0, jaryo::test::program_pointer_size());  // one pointer further on
            // Neither text is the tail of the other, so the two literals cannot share storage.
            EXPECT_NE(korea, seoul);
            EXPECT_NE(a[4], element0);  // ptrptr lies elsewhere
            EXPECT_EQ(a[5], element0);  // ptrptr = &ptrArray[0]
            EXPECT_EQ(a[6], korea);     // *ptrptr is ptrArray[0]
            // korea and seoul are left out because string literals have static storage and do not
            // lie on the stack; a[5] and a[6] are already tied to other addresses above.
            for (std::uintmax_t address : {element0, element1, a[4]}) {
                EXPECT_TRUE(whole_stack_address(address));
            }
        });
}

}  // namespace

// The three array-search programs, run as processes: their traces byte for byte.
#include <string>

#include "testing/program_test.h"

namespace {

using jaryo::test::ran_as;
using jaryo::test::run_program;

const std::string kSequentialTrace =
    "\n 9를 검색하라! ->> 4번째에 검색 성공!\n\n"
    "\n 6를 검색하라! ->> 3번째에 검색 실패! \n\n";

const std::string kIndexTrace =
    "\n\t<< 색인 순차 검색 >>\n"
    "\n 9를 검색하라! ->> 1번째에 검색 성공!\n\n"
    "\n 6를 검색하라! ->> 3번째에 검색 실패! \n\n";

const std::string kBinaryTrace =
    "\n 11를 검색하라! ->> 3번째에 검색 성공!\n\n"
    "\n 6를 검색하라! ->> 3번째에 검색 실패! \n\n"
    "\n 2를 검색하라! ->> 2번째에 검색 성공!\n\n";

// The one wait takes any character, or returns at once when input is closed from the start.
TEST(SearchPrograms, PrintTheirTracesWhateverTheInput) {
    for (const char* input : {"\n", "", "abc\n\n", "검색\n"}) {
        SCOPED_TRACE(testing::Message() << "input of " << std::string(input).size() << " bytes");
        EXPECT_TRUE(ran_as(run_program(PROGRAM(sequential_search), input), kSequentialTrace));
        EXPECT_TRUE(ran_as(run_program(PROGRAM(index_search), input), kIndexTrace));
        EXPECT_TRUE(ran_as(run_program(PROGRAM(binary_search), input), kBinaryTrace));
    }
}

}  // namespace

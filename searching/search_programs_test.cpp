// The three array-search programs, run as processes: their traces byte for byte.
#include <string>

#include "testing/program_test.h"

namespace {

using jaryo::test::ProgramTrace;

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

// Each program with one answer per wait, as the course runs it.
const ProgramTrace kTraces[] = {
    {"sequential_search", "\n", kSequentialTrace},
    {"index_search", "\n", kIndexTrace},
    {"binary_search", "\n", kBinaryTrace},
};

JARYO_TRACE_TESTS(SearchPrograms, kTraces);

}  // namespace

# Tests run.cmd under Wine (cmake -P, with WINE_RUN, PREFIX, SOURCE, BIN and WORK set): the
# windows-cross build's programs in BIN play a prebuilt program folder (JARYO_BIN), and
# Wine's own chcp, copied into WORK as a program, reports the code page a program runs on.
# A console needs a terminal: the runs that look at the code page go through script(1).
#
# What Wine cannot show: the Korean text on its console. Wine's C runtime decodes a program's
# console output with the ANSI code page whatever chcp says (Windows' writes the bytes to the
# console, which decodes them with its code page), so the bytes are checked through a file.
set(failures "")

# The Windows path (drive Z: is Wine's /) of a path on this machine.
function(windows_path path result_var)
  string(REPLACE "/" "\\" path "${path}")
  set(${result_var} "Z:${path}" PARENT_SCOPE)
endfunction()

# Runs `cmd /c COMMAND_LINE` under Wine in the source folder, with JARYO_BIN as given (empty:
# unset); its status, output and errors (CMake reads "\r\n" as "\n" into a variable; OUTPUT_FILE
# keeps every byte). With TERMINAL it runs on a pseudo-terminal, where
# Wine gives it a console, and the output loses the terminal's escapes and carriage returns.
function(run_cmd jaryo_bin command_line)
  cmake_parse_arguments(PARSE_ARGV 2 arg "TERMINAL" "OUTPUT_FILE" "")
  set(command sh "${WINE_RUN}" "${PREFIX}" cmd /c "${command_line}")
  if(jaryo_bin)
    set(command env "JARYO_BIN=${jaryo_bin}" ${command})
  endif()
  if(arg_TERMINAL)
    set(quoted "")
    foreach(word IN LISTS command)
      string(REPLACE "'" "'\\''" word "${word}")
      string(APPEND quoted " '${word}'")
    endforeach()
    set(command script -qec "${quoted}" /dev/null)
  endif()
  if(arg_OUTPUT_FILE)
    execute_process(COMMAND ${command} WORKING_DIRECTORY "${SOURCE}" INPUT_FILE /dev/null
      RESULT_VARIABLE status OUTPUT_FILE "${arg_OUTPUT_FILE}" ERROR_VARIABLE errors)
  else()
    execute_process(COMMAND ${command} WORKING_DIRECTORY "${SOURCE}" INPUT_FILE /dev/null
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  endif()
  if(arg_TERMINAL)
    string(ASCII 27 escape)
    string(REGEX REPLACE "${escape}\\[[?0-9;]*[A-Za-z]" "" output "${output}")
    string(REPLACE "\r" "" output "${output}")
  endif()
  string(REPLACE "\r" "" errors "${errors}")
  set(status "${status}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

macro(fail what)
  string(APPEND failures "\n${what}")
endmacro()

windows_path("${BIN}" bin)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bin")

# --- The program runs and its bytes arrive as it printed them --------------------------------
# employee_record, typed from the course's trace, in CP949 with the console's line ends.
set(expected_utf8 "\r\n 이름 : 타파하\r\n 입사 : 2015\r\n 연봉 : 5900")
file(WRITE "${WORK}/expected.utf8" "${expected_utf8}")
execute_process(COMMAND iconv -f UTF-8 -t CP949 "${WORK}/expected.utf8"
  OUTPUT_FILE "${WORK}/expected.cp949" RESULT_VARIABLE converted)
if(NOT converted EQUAL 0)
  message(FATAL_ERROR "iconv could not write the expected text in CP949")
endif()
run_cmd("${bin}" "run.cmd employee_record < nul" OUTPUT_FILE "${WORK}/trace.cp949")
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/trace.cp949" "${WORK}/expected.cp949"
  RESULT_VARIABLE differs)
if(NOT status EQUAL 0 OR differs)
  execute_process(COMMAND iconv -f CP949 -t UTF-8 "${WORK}/trace.cp949" OUTPUT_VARIABLE got)
  fail("run.cmd employee_record: status ${status}, printed (as UTF-8) [${got}], expected [${expected_utf8}]; errors: ${errors}")
endif()

# --- The console is on code page 949 for the run, and on its own again after it ---------------
# The probe is chcp itself, started by run.cmd as the program "list_build".
file(COPY_FILE "${PREFIX}/drive_c/windows/system32/chcp.com" "${WORK}/bin/list_build.exe")
file(WRITE "${WORK}/programs.tsv" "list_build\tlists\twaits\tthe code page it runs on\t코드 페이지\t-\t-\t-\n")
windows_path("${WORK}/bin" probe_bin)
run_cmd("${probe_bin}" "chcp 437 >nul & run.cmd list_build & chcp" TERMINAL)
if(NOT output MATCHES "^Active code page: 949\nActive code page: 437\n*$")
  fail("chcp 437, run.cmd list_build (chcp as the program), chcp: printed [${output}], expected 949 then 437")
endif()

# A program that fails: its status comes through, and the code page is put back all the same.
run_cmd("${bin}" "run.cmd factorial_trace < nul")
if(NOT status EQUAL 1)
  fail("run.cmd factorial_trace with input closed: status ${status}, expected 1")
endif()
run_cmd("${bin}" "chcp 437 >nul & run.cmd factorial_trace < nul & chcp" TERMINAL)
if(NOT output MATCHES "Active code page: 437\n*$")
  fail("chcp 437, run.cmd factorial_trace, chcp: the code page is not back to 437: [${output}]")
endif()

# --- The list, the tour, and the odd command lines --------------------------------------------
run_cmd("${bin}" "run.cmd")
if(NOT status EQUAL 0)
  fail("run.cmd alone: status ${status}")
endif()
foreach(line "The programs (run.cmd NAME starts one; * marks those that read the keyboard):" "\nlists/\n"
    "\n  list_edit              a singly linked list searched,")
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    fail("run.cmd alone does not print [${line}]: [${output}]")
  endif()
endforeach()

run_cmd("${bin}" "run.cmd --tour")
if(NOT status EQUAL 0)
  fail("run.cmd --tour: status ${status}, errors: ${errors}")
endif()
foreach(heading "========== list_build (lists/): a singly linked list grown"
    "========== binary_search (searching/): ")
  string(FIND "${output}" "${heading}" at)
  if(at EQUAL -1)
    fail("run.cmd --tour does not print [${heading}]")
  endif()
endforeach()
# The programs that read the keyboard, from the registry (programs.tsv: name, folder, kind, ...).
file(STRINGS "${BIN}/../programs.tsv" keyboard_lines REGEX "^[^\t]+\t[^\t]+\tkeyboard\t")
list(TRANSFORM keyboard_lines REPLACE "\t.*" "" OUTPUT_VARIABLE keyboard_programs)
if(NOT keyboard_programs)
  fail("the registry ${BIN}/../programs.tsv names no program that reads the keyboard")
endif()
foreach(keyboard IN LISTS keyboard_programs)
  string(FIND "${output}" "========== ${keyboard} " at)
  if(NOT at EQUAL -1)
    fail("run.cmd --tour runs ${keyboard}, which reads the keyboard")
  endif()
endforeach()

# Each odd command line, typed as it stands (a line of a batch file that cmd /c runs: Wine would
# quote an argument of its own with backslashes), with its status and the whole of what it says
# on standard error. The text after a quote or in one is the user's, and never runs as a command.
set(no_program_end "run.cmd with no name lists them all.\n")
set(usage "usage: run.cmd [NAME], run.cmd --tour, run.cmd -h or run.cmd --help\n")
windows_path("${WORK}/typed.cmd" typed)
foreach(case
    "list_bild\tThere is no program called \"list_bild\".\nDid you mean: list_build, list_edit?\n${no_program_end}"
    "list_edt\tThere is no program called \"list_edt\".\nDid you mean: list_edit?\n${no_program_end}"
    "edit\tThere is no program called \"edit\".\nDid you mean: list_edit?\n${no_program_end}"
    "zzzzzzzz\tThere is no program called \"zzzzzzzz\".\n${no_program_end}"
    "\"a&echo INJECTED\"\tThere is no program called \"a&echo INJECTED\".\n${no_program_end}"
    "a\"&echo INJECTED&\"\tThere is no program called \"a&echo INJECTED&\".\n${no_program_end}"
    "'a\"&echo INJECTED&\"'\tThere is no program called \"'a&echo INJECTED&'\".\n${no_program_end}"
    "\"a|echo INJECTED>x\"\tThere is no program called \"a|echo INJECTED>x\".\n${no_program_end}"
    "\"^\"\tThere is no program called \"^\".\n${no_program_end}"
    "x^&echo.INJECTED^>x\tThere is no program called \"x&echo.INJECTED>x\".\n${no_program_end}"
    "-x\trun.cmd: unknown option \"-x\"\n${usage}"
    "list_edit list_build\trun.cmd: \"list_build\" is one argument too many\n${usage}")
  string(FIND "${case}" "\t" bar)
  string(SUBSTRING "${case}" 0 ${bar} arguments)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 expected)
  file(WRITE "${WORK}/typed.cmd" "@run.cmd ${arguments}\r\n")
  run_cmd("${bin}" "${typed}")
  if(NOT status EQUAL 2 OR NOT errors STREQUAL expected OR output MATCHES "INJECTED" OR EXISTS "${SOURCE}/x")
    fail("run.cmd ${arguments}: status ${status}, said [${errors}], printed [${output}]; expected 2 and [${expected}]")
  endif()
  file(REMOVE "${SOURCE}/x")
endforeach()

# The list marks the keyboard programs and wraps what each shows at 80 columns, as ./run does.
run_cmd("${bin}" "run.cmd")
foreach(line "\n  bst_menu             * a binary search tree of characters driven from a menu\n"
    "\n  word_dictionary      * a dictionary of words and meanings in a binary search\n                         tree, driven from a menu\n")
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    fail("run.cmd alone does not print [${line}]: [${output}]")
  endif()
endforeach()
string(REGEX MATCH "[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]?[^\n]" too_long "${output}")
string(LENGTH "${too_long}" longest)
if(longest GREATER 80 AND NOT too_long MATCHES "^The programs")
  fail("run.cmd alone prints a line past 80 columns: [${too_long}]")
endif()

# Korean where the console is on code page 949: Wine's is where its locale is Korean. The locale
# is compiled here (localedef, from Debian's locales) into a folder of the test's own.
file(MAKE_DIRECTORY "${WORK}/locale")
execute_process(COMMAND localedef -i ko_KR -f UTF-8 "${WORK}/locale/ko_KR.UTF-8"
  RESULT_VARIABLE made OUTPUT_QUIET ERROR_VARIABLE made_errors)
if(NOT EXISTS "${WORK}/locale/ko_KR.UTF-8")
  fail("localedef could not compile the Korean locale for Wine (the package locales): ${made_errors}")
else()
  set(ENV{LOCPATH} "${WORK}/locale")
  set(ENV{LANG} "ko_KR.UTF-8")
  windows_path("${WORK}/ko.err" ko_errors)
  foreach(case
      "list_edt|\"list_edt\"라는 프로그램은 없습니다.\n비슷한 이름: list_edit\n이름 없이 run.cmd만 치면 전체 목록이 나옵니다.\n"
      "-x|run.cmd: 모르는 옵션입니다: \"-x\"\n사용법: run.cmd [NAME], run.cmd --tour, run.cmd -h 또는 run.cmd --help\n")
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} arguments)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${case}" ${bar} -1 expected)
    file(REMOVE "${WORK}/ko.err")
    run_cmd("${bin}" "run.cmd ${arguments} 2> ${ko_errors}" TERMINAL)
    execute_process(COMMAND iconv -f CP949 -t UTF-8 "${WORK}/ko.err" OUTPUT_VARIABLE said)
    string(REPLACE "\r" "" said "${said}")
    if(NOT said STREQUAL expected)
      fail("run.cmd ${arguments} in Korean said [${said}], expected [${expected}]")
    endif()
  endforeach()
  run_cmd("${bin}" "run.cmd > ${ko_errors}" TERMINAL)
  execute_process(COMMAND iconv -f CP949 -t UTF-8 "${WORK}/ko.err" OUTPUT_VARIABLE listed)
  string(FIND "${listed}" "프로그램 목록 (run.cmd NAME으로 실행, *는 키보드로 입력을 받는 프로그램):" at)
  if(at EQUAL -1)
    fail("run.cmd in Korean lists [${listed}]")
  endif()
  unset(ENV{LOCPATH})
  set(ENV{LANG} "C.UTF-8")
endif()

run_cmd("${bin}" "run.cmd list_build list_edit")
if(NOT status EQUAL 2)
  fail("run.cmd with two names: status ${status}, expected 2")
endif()

# Without JARYO_BIN run.cmd builds, and Wine has neither cl nor g++ on its PATH.
run_cmd("" "run.cmd list_build")
string(FIND "${errors}" "finds neither" at)
if(NOT (status EQUAL 1 AND NOT at EQUAL -1))
  fail("run.cmd without a compiler: status ${status}, errors [${errors}]")
endif()

if(failures)
  message(FATAL_ERROR "run.cmd under Wine:${failures}")
endif()

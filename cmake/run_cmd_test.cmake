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
foreach(line "The programs (run.cmd NAME starts one):" "\nlists/\n"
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

run_cmd("${bin}" "run.cmd list_bild")
if(NOT status EQUAL 2)
  fail("run.cmd list_bild: status ${status}, expected 2")
endif()
string(FIND "${errors}" "There is no program called \"list_bild\"." at)
if(at EQUAL -1)
  fail("run.cmd list_bild says [${errors}]")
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

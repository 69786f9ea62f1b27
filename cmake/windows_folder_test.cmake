# Tests the Windows folder (cmake/WindowsFolder.cmake) as a student gets it (cmake -P, with
# WINE_RUN, PREFIX, CPACK_CONFIG and WORK set): CPack makes the ZIP, which is unpacked in a fresh
# folder, and there `run.cmd list_edit` runs under Wine with no JARYO_BIN and no compiler, and
# prints the trace. The ZIP's size is printed, and must stay a few MB.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/unpacked")
execute_process(COMMAND cpack --config "${CPACK_CONFIG}" -B "${WORK}" RESULT_VARIABLE packed
  OUTPUT_VARIABLE log ERROR_VARIABLE log)
set(zip "${WORK}/jaryo-windows.zip")
if(NOT packed EQUAL 0 OR NOT EXISTS "${zip}")
  message(FATAL_ERROR "cpack made no ${zip}:\n${log}")
endif()
file(SIZE "${zip}" size)
math(EXPR kilobytes "${size} / 1024")
message(STATUS "the Windows folder's ZIP: ${kilobytes} KB")
if(size GREATER 10000000)
  message(FATAL_ERROR "the ZIP is ${kilobytes} KB, more than a few MB: does it hold more than the programs?")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${zip}" WORKING_DIRECTORY "${WORK}/unpacked"
  RESULT_VARIABLE unpacked)
set(folder "${WORK}/unpacked/jaryo-windows")
foreach(file run.cmd programs.tsv README.txt bin/list_edit.exe)
  if(NOT unpacked EQUAL 0 OR NOT EXISTS "${folder}/${file}")
    message(FATAL_ERROR "the ZIP holds no jaryo-windows/${file}")
  endif()
endforeach()

# list_edit, typed from the course's trace; Enter at each of its five waits. The program prints
# CP949 with the console's line ends, compared here in UTF-8 and without the CRs.
set(expected_utf8 "(1) 리스트에 [월],[수],[일] 노드 삽입하기! \nL = (월, 수, 일) \n"
  "(2) 리스트에서 [수] 노드 탐색하기! \n[수]를 찾았습니다.\n"
  "(3) 리스트의 [수] 뒤에 [금] 노드 삽입하기! \nL = (월, 수, 금, 일) \n"
  "(4) 리스트에서 [일] 노드 삭제하기! \nL = (월, 수, 금) \n"
  "(5) 리스트 순서를 역순으로 바꾸기! \nL = (금, 수, 월) \n")
string(JOIN "" expected_utf8 ${expected_utf8})
file(WRITE "${folder}/enters.txt" "\r\n\r\n\r\n\r\n\r\n")
execute_process(COMMAND env -u JARYO_BIN sh "${WINE_RUN}" "${PREFIX}" cmd /c "run.cmd list_edit < enters.txt"
  WORKING_DIRECTORY "${folder}" RESULT_VARIABLE status OUTPUT_FILE "${WORK}/trace.cp949" ERROR_VARIABLE errors)
# In UTF-8 for the comparison: iconv refuses bytes that are not CP949.
execute_process(COMMAND iconv -f CP949 -t UTF-8 "${WORK}/trace.cp949"
  OUTPUT_FILE "${WORK}/trace.utf8" RESULT_VARIABLE converted)
file(READ "${WORK}/trace.utf8" got)
string(REPLACE "\r" "" got "${got}")
if(NOT status EQUAL 0 OR NOT converted EQUAL 0 OR NOT got STREQUAL expected_utf8)
  message(FATAL_ERROR "run.cmd list_edit in the unpacked folder: status ${status}, printed (as UTF-8) "
    "[${got}], expected [${expected_utf8}]; errors: ${errors}")
endif()

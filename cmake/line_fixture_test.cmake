# Builds line_fixture/ (cmake -P, with FIXTURE, WORK, GENERATOR and CXX set) with the compiler
# under test. The build must fail, and its messages must name the original source and header
# and their lines, never the CP949 copies in the build folder.
file(REMOVE_RECURSE "${WORK}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${FIXTURE}" -B "${WORK}" -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}"
  RESULT_VARIABLE configured OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "The fixture did not configure:\n${log}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK}"
  RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
message("${log}")
if(built EQUAL 0)
  message(FATAL_ERROR "The broken fixture built without an error.")
endif()
foreach(place "${FIXTURE}/broken/broken_module.cpp:11:" "${FIXTURE}/broken/broken_module.h:9:")
  string(FIND "${log}" "${place}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "No message names ${place}")
  endif()
endforeach()
if(log MATCHES "${WORK}/cp949/[^ ]*:[0-9]+")
  message(FATAL_ERROR "A message names a copy: ${CMAKE_MATCH_0}")
endif()

# Build rules shared by every folder: the options every target links, the CP949 literals,
# jaryo_add_program() for a program and jaryo_add_test() for a folder's tests.

option(JARYO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# --- Options every target links -------------------------------------------------------------
# jaryo_warnings: the include root, the warnings and the sanitizers. jaryo_options adds the
# CP949 literals below (with clang: the targets that link it compile CP949 copies); every
# program, module and test links it. Only the test support and the console bridge link
# jaryo_warnings alone, since they work in UTF-8.
add_library(jaryo_warnings INTERFACE)
target_include_directories(jaryo_warnings INTERFACE "${PROJECT_SOURCE_DIR}")
if(MSVC)
  target_compile_options(jaryo_warnings INTERFACE /W4)
else()
  target_compile_options(jaryo_warnings INTERFACE -Wall -Wextra -Wpedantic -Wformat=2 -Wshadow)
endif()
if(JARYO_SANITIZE)
  set(_jaryo_sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(jaryo_warnings INTERFACE ${_jaryo_sanitize})
  target_link_options(jaryo_warnings INTERFACE ${_jaryo_sanitize})
endif()
add_library(jaryo_options INTERFACE)
target_link_libraries(jaryo_options INTERFACE jaryo_warnings)

# --- The drawing build (bin/draw/NAME), set up before the CP949 copies that it needs too ---
include(${CMAKE_CURRENT_LIST_DIR}/Drawing.cmake)

# --- Korean literals as CP949 bytes ---------------------------------------------------------
# Sources are UTF-8; every narrow literal must reach the program as code page 949 bytes.
# g++ and MSVC write them so themselves. clang cannot (no release has -fexec-charset=CP949):
# for it the build compiles copies of the sources whose literals are already converted
# (cmake/Cp949Copies.cmake). JARYO_CP949_FLAGS are the flags of code compiled in CP949.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(JARYO_CP949_FLAGS -finput-charset=UTF-8 -fexec-charset=CP949)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")  # clang, Apple Clang, clang-cl
  set(JARYO_CP949_COPIES ON)
  set(JARYO_CP949_FLAGS -Wno-invalid-source-encoding)  # the CP949 bytes in the copies' literals
  include(${CMAKE_CURRENT_LIST_DIR}/Cp949Copies.cmake)
elseif(MSVC)
  set(JARYO_CP949_FLAGS /source-charset:utf-8 /execution-charset:.949)
else()
  message(FATAL_ERROR
    "jaryo prints its Korean text in code page 949, so the compiler must write narrow string "
    "literals as CP949 bytes. ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} cannot do "
    "that (it has no -fexec-charset=CP949). Use GCC (g++), clang or MSVC, for example: "
    "CXX=g++ cmake --preset default")
endif()
if(NOT JARYO_CP949_COPIES)
  target_compile_options(jaryo_options INTERFACE ${JARYO_CP949_FLAGS})
endif()

# The check compiles "월" as the programs' own code is compiled (through a copy for clang) and
# runs it: the bytes must be BF F9.
if(NOT DEFINED JARYO_CP949_OK)
  string(REPLACE ";" " " _jaryo_flags_text "${JARYO_CP949_FLAGS}")
  set(_jaryo_check_source "${CMAKE_CURRENT_LIST_DIR}/cp949_check.cpp")
  if(JARYO_CP949_COPIES)
    jaryo_cp949_check_copy("${_jaryo_check_source}" _jaryo_check_source)
  endif()
  try_run(_jaryo_cp949_run _jaryo_cp949_compile
    "${CMAKE_BINARY_DIR}/cp949_check" "${_jaryo_check_source}"
    COMPILE_DEFINITIONS ${JARYO_CP949_FLAGS}
    COMPILE_OUTPUT_VARIABLE _jaryo_cp949_log
    RUN_OUTPUT_VARIABLE _jaryo_cp949_bytes)
  if(NOT _jaryo_cp949_compile)
    message(FATAL_ERROR "The compiler rejected the CP949 flags (${_jaryo_flags_text}):\n${_jaryo_cp949_log}")
  endif()
  if(NOT _jaryo_cp949_run EQUAL 0)
    message(FATAL_ERROR
      "The compiler wrote \"월\" as bytes ${_jaryo_cp949_bytes}instead of BF F9 (code page 949) "
      "with ${_jaryo_flags_text}; the programs would print broken Korean text.")
  endif()
  set(JARYO_CP949_OK TRUE CACHE INTERNAL "Narrow literals are written as CP949")
  message(STATUS "Narrow literals are CP949: \"월\" is ${_jaryo_cp949_bytes}")
endif()

# --- Programs ---------------------------------------------------------------------------------
# jaryo_add_program(NAME SOURCE [LINKS module...])
# One program: its executable is bin/NAME in the build folder, whatever the generator.
function(jaryo_add_program name source)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINKS")
  add_executable(${name} ${source})
  set_property(GLOBAL APPEND PROPERTY JARYO_PROGRAMS ${name})  # every program, for the tools that run them all
  target_link_libraries(${name} PRIVATE jaryo_options ${arg_LINKS})
  # The generator expression keeps multi-config generators from adding a Debug/ or Release/ level.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin$<0:>")
endfunction()

# --- Tests --------------------------------------------------------------------------------------
# jaryo_add_test(NAME SOURCE... LABEL label [PROGRAMS program...] [LINKS module...] [TIMEOUT s]
#                [DRAWING])
# A GoogleTest executable. Each program named in PROGRAMS reaches the test as the macro
# JARYO_PATH_<program>, the path of its executable (use PROGRAM(name) from testing/program_test.h).
# Each test case may run for TIMEOUT seconds (120 unless given). DRAWING makes a test of
# pictures: it is compiled as the drawing build is and links the modules' drawing twins (no
# test at all without JARYO_DRAWINGS).
function(jaryo_add_test name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "DRAWING" "LABEL;TIMEOUT" "PROGRAMS;LINKS")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  if(arg_DRAWING)
    if(NOT JARYO_DRAWINGS)
      return()
    endif()
    list(TRANSFORM arg_LINKS APPEND _draw)
    list(APPEND arg_LINKS jaryo_drawing jaryo_picture_testing)
  endif()
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE jaryo_options jaryo_testing ${arg_LINKS})
  foreach(program IN LISTS arg_PROGRAMS)
    target_compile_definitions(${name} PRIVATE "JARYO_PATH_${program}=\"$<TARGET_FILE:${program}>\"")
    add_dependencies(${name} ${program})
  endforeach()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${arg_LABEL}" TIMEOUT ${arg_TIMEOUT})
endfunction()

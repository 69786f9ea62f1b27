# Build rules shared by every folder: the base every target builds on, the CP949 literals,
# jaryo_add_module() for a module, jaryo_add_program() for a program (and the program
# registry), jaryo_add_test() for a folder's tests and the check that every module can be used
# with every other.

option(JARYO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# --- What every target links -------------------------------------------------------------------
# jaryo_base: the include root, C++20, the warnings and the sanitizers. jaryo_cp949_literals
# adds the CP949 literals below (with clang: the targets that link it compile CP949 copies);
# every program, module and test links it. Only the test support and the console bridge link
# jaryo_base alone, since they work in UTF-8.
#
# Visual Studio's cl takes flags of its own, all of them here: its warnings (/W4); sources read
# as UTF-8, literals written as CP949 for the programs' code (JARYO_CP949_FLAGS) and as UTF-8
# for the test support (JARYO_UTF8_FLAGS); and no warning for the classic C functions that the
# course uses as they are (scanf, strcpy, getenv). clang-cl takes them too, but its literals
# are clang's (below).
if(MSVC)
  set(JARYO_WARNING_FLAGS /W4)
  set(JARYO_CP949_FLAGS /source-charset:utf-8 /execution-charset:.949)
  set(JARYO_UTF8_FLAGS /utf-8)
  add_compile_definitions(_CRT_SECURE_NO_WARNINGS)
else()
  set(JARYO_WARNING_FLAGS -Wall -Wextra -Wpedantic -Wformat=2 -Wshadow)
  set(JARYO_UTF8_FLAGS "")  # UTF-8 is what g++ and clang write anyway
endif()
add_library(jaryo_base INTERFACE)
target_include_directories(jaryo_base INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_features(jaryo_base INTERFACE cxx_std_20)
target_compile_options(jaryo_base INTERFACE ${JARYO_WARNING_FLAGS})
if(JARYO_SANITIZE)
  set(_jaryo_sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(jaryo_base INTERFACE ${_jaryo_sanitize})
  target_link_options(jaryo_base INTERFACE ${_jaryo_sanitize})
endif()
# The browser build's stack is Windows' 1 MB (lld's own is 64 KB, which a drawing build's
# deepest recursion, factorial_trace's of 1000 levels, outgrows) and lies first in memory, so
# that a run past it traps instead of overwriting the data.
if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
  target_link_options(jaryo_base INTERFACE -Wl,--stack-first -Wl,-z,stack-size=1048576)
endif()
add_library(jaryo_cp949_literals INTERFACE)
target_link_libraries(jaryo_cp949_literals INTERFACE jaryo_base)

# --- The drawing build ------------------------------------------------------------------------
# Beside each program bin/NAME the build makes its drawing build bin/draw/NAME (target
# draw_NAME) for ./run --draw: the same sources compiled with JARYO_DRAWING, so that the
# modules' JARYO_PICTURE hooks take pictures (pictures/picture.h), linking the picture runtime
# and the drawing twin jaryo_MODULE_draw of each module. bin/NAME and jaryo_MODULE are built
# exactly as without the drawing build.
#
# The drawing itself stands beside the module or program it draws, in files of its own that
# only the drawing build compiles: NAME_draw.cpp, compiled into the twin, and NAME_draw.h, the
# events the hooks name. Each hooked file, compiled or header-only module or main, includes its
# drawing header itself, after its own includes:
#
#   #ifdef JARYO_DRAWING
#   #include "lists/linked_list_draw.h"
#   #endif
#
# So the course's code holds nothing of the drawing but that include and its one-line hooks
# (pictures/hooks_test.cpp checks both), and a folder's CMakeLists.txt names no drawing file.
if(UNIX OR CMAKE_SYSTEM_NAME STREQUAL "WASI")  # WASI: the browser build, for the lesson pages
  option(JARYO_DRAWINGS "Build the drawing builds bin/draw/NAME for ./run --draw" ON)
else()
  set(JARYO_DRAWINGS OFF)  # the picture runtime needs a POSIX C library (or WASI's)
endif()
if(JARYO_DRAWINGS)
  add_library(jaryo_drawing INTERFACE)  # what every target of the drawing build links
  target_compile_definitions(jaryo_drawing INTERFACE JARYO_DRAWING)
  # __FILE__ below the source folder (lists/linked_list.cpp): the file a picture's hook is in.
  target_compile_options(jaryo_drawing INTERFACE "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
  target_link_libraries(jaryo_drawing INTERFACE jaryo_pictures)  # pictures/CMakeLists.txt
endif()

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
  # JARYO_CP949_FLAGS: with cl's other flags above
else()
  message(FATAL_ERROR
    "jaryo prints its Korean text in code page 949, so the compiler must write narrow string "
    "literals as CP949 bytes. ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} cannot do "
    "that (it has no -fexec-charset=CP949). Use GCC (g++), clang or MSVC, for example: "
    "CXX=g++ cmake --preset default")
endif()
if(NOT JARYO_CP949_COPIES)
  target_compile_options(jaryo_cp949_literals INTERFACE ${JARYO_CP949_FLAGS})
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


# --- Modules ----------------------------------------------------------------------------------
# jaryo_add_module(NAME [LINKS module...])
# The module NAME of the current folder: the header NAME.h and, when it exists, its source
# NAME.cpp. The target is jaryo_NAME, a static library of NAME.cpp or, for a header-only module
# (a template), an INTERFACE library; either way it carries what its users need (its LINKS,
# and the CP949 literals). Its names live in namespace jaryo::NAME (see CONTRIBUTING.md).
function(jaryo_add_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "jaryo_add_module(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${name}.h")
    message(FATAL_ERROR "jaryo_add_module(${name}): there is no ${name}.h in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp")
    add_library(jaryo_${name} STATIC ${name}.cpp)
    target_link_libraries(jaryo_${name} PUBLIC jaryo_cp949_literals ${arg_LINKS})
    set_property(GLOBAL APPEND PROPERTY JARYO_COMPILED_MODULES jaryo_${name})
  else()
    add_library(jaryo_${name} INTERFACE)
    target_link_libraries(jaryo_${name} INTERFACE jaryo_cp949_literals ${arg_LINKS})
    set_property(GLOBAL APPEND PROPERTY JARYO_HEADER_MODULES jaryo_${name})
  endif()
  if(JARYO_DRAWINGS)  # its drawing twin, linking the twins of its LINKS, and its drawing
    list(TRANSFORM arg_LINKS APPEND _draw)
    set(sources "")
    foreach(file ${name}.cpp ${name}_draw.cpp)
      if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
        list(APPEND sources ${file})
      endif()
    endforeach()
    if(sources)
      add_library(jaryo_${name}_draw STATIC ${sources})
      set(scope PUBLIC)
    else()
      add_library(jaryo_${name}_draw INTERFACE)
      set(scope INTERFACE)
    endif()
    target_link_libraries(jaryo_${name}_draw ${scope} jaryo_cp949_literals jaryo_drawing ${arg_LINKS})
  endif()
endfunction()

# --- Programs ---------------------------------------------------------------------------------
# jaryo_add_program(NAME [KEYBOARD] SUMMARY text SUMMARY_KO text [QUIT choice] [FUZZ description]
#                   [LINKS module...])
# One program, built from NAME_main.cpp in the current folder: its executable is bin/NAME in
# the build folder, whatever the generator. Everything else known about the program is said
# here, once, and written into the program registry (below):
#   KEYBOARD    it reads the keyboard, not only its waits. Such a program has its sample
#               session beside it, NAME_session.txt (UTF-8 text: the keys a student types),
#               and a FUZZ description; a program that only waits has neither.
#   SUMMARY     in one line what it shows, in English, as README.md's table says it;
#   SUMMARY_KO  the same in Korean, as README.ko.md's table and the lesson pages say it.
#   QUIT        the menu choice that ends a program driven from a menu.
#   FUZZ        what its input is made of, for the fuzz test's well-formed sessions
#               (robustness/fuzz_test.cpp says how the words read):
#                 a sequence of reads, each `number`, `line`, `key` or `word`: "line line";
#                 or a menu, `key-menu` (each choice a character, blanks between reads) or
#                 `line-menu` (each choice a line), then its choices, each with the reads that
#                 follow it: "line-menu 1 2:word:line 3:word 5".
function(jaryo_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "KEYBOARD" "SUMMARY;SUMMARY_KO;QUIT;FUZZ" "LINKS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "jaryo_add_program(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  foreach(summary SUMMARY SUMMARY_KO)
    if(NOT arg_${summary} OR arg_${summary} MATCHES "[\t\n]")
      message(FATAL_ERROR "jaryo_add_program(${name}) needs a ${summary} of one line without tabs")
    endif()
  endforeach()
  set(session "${CMAKE_CURRENT_SOURCE_DIR}/${name}_session.txt")
  if(arg_KEYBOARD AND (NOT EXISTS "${session}" OR NOT arg_FUZZ))
    message(FATAL_ERROR "jaryo_add_program(${name}): a program that reads the keyboard needs its "
      "sample session ${name}_session.txt beside it and a FUZZ description")
  endif()
  if(arg_KEYBOARD)  # configured again when it changes or goes away
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${session}")
  endif()
  if(NOT arg_KEYBOARD AND (EXISTS "${session}" OR arg_FUZZ))
    message(FATAL_ERROR "jaryo_add_program(${name}): a program that reads only its waits has no "
      "sample session (${name}_session.txt) and no FUZZ description; is it KEYBOARD?")
  endif()
  if(DEFINED arg_QUIT AND NOT arg_QUIT MATCHES "^[0-9]$")
    message(FATAL_ERROR "jaryo_add_program(${name}): QUIT is the menu choice that quits, one digit")
  endif()
  if(arg_FUZZ MATCHES "[\t\n]")
    message(FATAL_ERROR "jaryo_add_program(${name}): the FUZZ description is one line without tabs")
  endif()
  add_executable(${name} ${name}_main.cpp)
  # jaryo_stream_check (common/): lost output and failed reads end every program as failures.
  target_link_libraries(${name} PRIVATE jaryo_cp949_literals jaryo_stream_check ${arg_LINKS})
  # The generator expression keeps multi-config generators from adding a Debug/ or Release/ level.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin$<0:>")
  if(JARYO_DRAWINGS)  # its drawing build, bin/draw/NAME
    set(links ${arg_LINKS})
    list(TRANSFORM links APPEND _draw)
    # NAME_draw.cpp comes first: its string literals then lie before the main's, where they lay
    # when the draw functions stood above main, so the addresses a trace prints stay the same.
    set(sources ${name}_main.cpp)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${name}_draw.cpp")
      list(PREPEND sources ${name}_draw.cpp)
    endif()
    add_executable(draw_${name} ${sources})
    target_link_libraries(draw_${name} PRIVATE jaryo_cp949_literals jaryo_stream_check_draw jaryo_drawing ${links})
    set_target_properties(draw_${name} PROPERTIES
      OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin/draw$<0:>")
  endif()

  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  # "-" stands for a fact a program does not have, so that no field of the registry is empty.
  if(arg_KEYBOARD)
    set(reads keyboard)
    set(session_path "${folder}/${name}_session.txt")
  else()
    set(reads waits)
    set(session_path -)
  endif()
  if(NOT DEFINED arg_QUIT)
    set(arg_QUIT -)
  endif()
  if(NOT arg_FUZZ)
    set(arg_FUZZ -)
  endif()
  set_property(GLOBAL APPEND PROPERTY JARYO_PROGRAMS ${name})  # every program, in course order
  set_property(GLOBAL PROPERTY JARYO_PROGRAM_FOLDER_${name} "${folder}")
  set_property(GLOBAL PROPERTY JARYO_PROGRAM_READS_${name} ${reads})
  set_property(GLOBAL PROPERTY JARYO_PROGRAM_SUMMARY_${name} "${arg_SUMMARY}")
  set_property(GLOBAL PROPERTY JARYO_PROGRAM_SUMMARY_KO_${name} "${arg_SUMMARY_KO}")
  set_property(GLOBAL PROPERTY JARYO_PROGRAM_SESSION_${name} "${session_path}")
  set_property(GLOBAL PROPERTY JARYO_PROGRAM_QUIT_${name} "${arg_QUIT}")
  set_property(GLOBAL PROPERTY JARYO_PROGRAM_FUZZ_${name} "${arg_FUZZ}")
  set_property(DIRECTORY APPEND PROPERTY JARYO_FOLDER_PROGRAMS ${name})  # for the folder's tests
endfunction()

# --- The program registry -----------------------------------------------------------------------
# jaryo_write_program_registry(), called once every folder has been read, writes:
#   <build>/programs.tsv     one line per program in course order (folders in the order of the
#                            top-level list, programs in the order of their declarations), eight
#                            fields separated by tabs, none of them empty ("-": the program has
#                            no such fact), so that `IFS=$'\t' read -r` and a split on tabs
#                            read the same fields:
#                              1 name        list_edit
#                              2 folder      lists
#                              3 reads       keyboard | waits
#                              4 summary     English, README.md's words
#                              5 summary_ko  Korean, README.ko.md's words
#                              6 session     the sample session, relative to the source
#                                            folder (trees/bst_menu_session.txt), or -
#                              7 quit        the menu choice that quits (5), or -
#                              8 fuzz        what its fuzz sessions are made of, or -
#   <build>/registry/program_registry.h
#                            the same table for C++ tests, with each program's path and its
#                            session's full path, and JARYO_PATH_<name> for each program
#                            (PROGRAM(name) of testing/program_test.h).
# A file is rewritten only when its content changes, so configuring again rebuilds nothing.
set(JARYO_PROGRAM_REGISTRY "${CMAKE_BINARY_DIR}/programs.tsv")
set(JARYO_REGISTRY_INCLUDE_DIR "${CMAKE_BINARY_DIR}/registry")

function(_jaryo_write_if_changed path content)
  file(WRITE "${path}.new" "${content}")
  configure_file("${path}.new" "${path}" COPYONLY)
  file(REMOVE "${path}.new")
endfunction()

# `text` as a C string literal ("-", no such fact, as the empty string). Bytes past ASCII are
# written as \x escapes, so that they reach the program as they are (UTF-8) whatever execution
# character set compiles it (the tests compile in CP949): "\xEB\xA9\x94" "abc".
function(_jaryo_c_string text out_var)
  if(text STREQUAL "-")
    set(text "")
  endif()
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(HEX "${text}" hex)
  if(hex MATCHES "^(..)*[89a-f]")  # a byte past ASCII
    string(LENGTH "${hex}" length)
    set(text "")
    set(escaped FALSE)
    foreach(at RANGE 0 ${length} 2)
      if(at EQUAL length)
        break()
      endif()
      string(SUBSTRING "${hex}" ${at} 2 byte)
      if(byte MATCHES "^[89a-f]")
        string(TOUPPER "${byte}" byte)
        string(APPEND text "\\x${byte}")
        set(escaped TRUE)
      else()
        if(escaped)
          string(APPEND text "\" \"")  # so that a hex digit after an escape stays a character
          set(escaped FALSE)
        endif()
        string(SUBSTRING "${hex}" ${at} 2 ascii)
        math(EXPR code "0x${ascii}")
        string(ASCII ${code} character)
        string(APPEND text "${character}")
      endif()
    endforeach()
  endif()
  set(${out_var} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(jaryo_write_program_registry)
  get_property(programs GLOBAL PROPERTY JARYO_PROGRAMS)
  set(tsv "")
  set(paths "")
  set(rows "")
  foreach(name IN LISTS programs)
    set(fields "")
    foreach(fact FOLDER READS SUMMARY SUMMARY_KO SESSION QUIT FUZZ)
      get_property(${fact} GLOBAL PROPERTY JARYO_PROGRAM_${fact}_${name})
      string(APPEND fields "\t${${fact}}")
    endforeach()
    string(APPEND tsv "${name}${fields}\n")
    set(path "${CMAKE_BINARY_DIR}/bin/${name}${CMAKE_EXECUTABLE_SUFFIX}")
    if(READS STREQUAL "keyboard")
      set(keyboard true)
      set(SESSION "${PROJECT_SOURCE_DIR}/${SESSION}")
    else()
      set(keyboard false)
    endif()
    foreach(fact SUMMARY SUMMARY_KO SESSION QUIT FUZZ)
      _jaryo_c_string("${${fact}}" c_${fact})
    endforeach()
    _jaryo_c_string("${path}" c_path)
    string(APPEND paths "#define JARYO_PATH_${name} ${c_path}\n")
    string(APPEND rows "    {\"${name}\", \"${FOLDER}\", ${keyboard}, ${c_SUMMARY}, ${c_SUMMARY_KO}, ${c_path},\n"
      "     ${c_SESSION}, ${c_QUIT}, ${c_FUZZ}},\n")
  endforeach()
  _jaryo_write_if_changed("${JARYO_PROGRAM_REGISTRY}" "${tsv}")
  _jaryo_write_if_changed("${JARYO_REGISTRY_INCLUDE_DIR}/program_registry.h"
"// The programs of this build, in course order, as the configure step found them in the
// jaryo_add_program() lines of the folders (cmake/Jaryo.cmake writes this file).
#pragma once

#define JARYO_PROGRAM_REGISTRY \"${JARYO_PROGRAM_REGISTRY}\"

${paths}
namespace jaryo::test {

// A fact a program does not have is the empty string.
struct RegisteredProgram {
    const char* name;
    const char* folder;
    bool keyboard;  // reads the keyboard, not only its waits
    const char* summary;
    const char* summary_ko;  // UTF-8 bytes
    const char* path;        // of the built program
    const char* session;     // the full path of its sample session (UTF-8 keys)
    const char* quit;        // the menu choice that quits
    const char* fuzz;        // what its fuzz sessions are made of (robustness/fuzz_test.cpp)
};

inline constexpr RegisteredProgram kRegisteredPrograms[] = {
${rows}};

}  // namespace jaryo::test
")
endfunction()

# --- Tests --------------------------------------------------------------------------------------
# jaryo_add_test(NAME SOURCE... LABEL label [PROGRAMS program...|ALL] [LINKS module...] [TIMEOUT s]
#                [COST c] [PROCESSORS n] [DRAWING|UTF8])
# A GoogleTest executable. It is built after the programs of its own folder and those named in
# PROGRAMS (ALL: every program); PROGRAM(name) of testing/program_test.h is the path of any
# program. Each test case may run for TIMEOUT seconds (120 unless given). COST (CTest's) makes
# its cases start before those of less cost, for cases that take seconds: on a machine of few
# cores a long case started last keeps the others waiting for it. PROCESSORS (CTest's, 1 unless
# given) is what one case takes of ctest -j, for cases that start a browser. UTF8 makes a test
# whose literals stay UTF-8 (the tests of the tools beside the programs, which read and write
# UTF-8 as their user does); the others are compiled as the programs are. DRAWING makes a test
# of pictures: compiled as the drawing build is, it links the drawing twins of its LINKS and
# the picture test support (pictures/picture_test.h), and is built after the drawing builds of
# those programs too; without JARYO_DRAWINGS there is no such test.
function(jaryo_add_test name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "DRAWING;UTF8" "LABEL;TIMEOUT;COST;PROCESSORS" "PROGRAMS;LINKS")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  if(NOT arg_COST)
    set(arg_COST 0)
  endif()
  if(NOT arg_PROCESSORS)
    set(arg_PROCESSORS 1)
  endif()
  if(arg_DRAWING)
    if(NOT JARYO_DRAWINGS)
      return()
    endif()
    list(TRANSFORM arg_LINKS APPEND _draw)
    list(APPEND arg_LINKS jaryo_drawing jaryo_picture_testing)
  endif()
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  if(arg_UTF8)
    target_link_libraries(${name} PRIVATE jaryo_testing ${arg_LINKS})
    target_compile_options(${name} PRIVATE ${JARYO_UTF8_FLAGS})
  else()
    target_link_libraries(${name} PRIVATE jaryo_cp949_literals jaryo_testing ${arg_LINKS})
  endif()
  get_property(programs DIRECTORY PROPERTY JARYO_FOLDER_PROGRAMS)
  if(arg_PROGRAMS STREQUAL "ALL")
    get_property(programs GLOBAL PROPERTY JARYO_PROGRAMS)
  else()
    list(APPEND programs ${arg_PROGRAMS})
  endif()
  if(arg_DRAWING)
    set(drawings ${programs})
    list(TRANSFORM drawings PREPEND draw_)
    list(APPEND programs ${drawings})
  endif()
  if(programs)
    add_dependencies(${name} ${programs})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 30  # under Wine, the first program starts Wine's background programs
    PROPERTIES LABELS "${arg_LABEL}" TIMEOUT ${arg_TIMEOUT} COST ${arg_COST} PROCESSORS ${arg_PROCESSORS})
endfunction()

# --- Every module with every other -----------------------------------------------------------------
# jaryo_add_modules_together(FOLDER...), called once every folder has been read: the program
# jaryo_modules_together compiles every header of common/ and of the folders in one translation
# unit, and the source of every module beside it into one executable, so two modules that
# declare or define the same name stop the build.
function(jaryo_add_modules_together)
  set(includes "")
  foreach(folder common ${ARGN})
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/${folder}/*.h")
    foreach(header IN LISTS headers)
      string(APPEND includes "#include \"${header}\"\n")
    endforeach()
  endforeach()
  set(source "${CMAKE_BINARY_DIR}/modules_together/modules_together.cpp")
  _jaryo_write_if_changed("${source}"
"// Every header of every module in one translation unit (cmake/Jaryo.cmake writes this file).
${includes}
int main() {
    return 0;
}
")
  get_property(compiled GLOBAL PROPERTY JARYO_COMPILED_MODULES)
  get_property(header_only GLOBAL PROPERTY JARYO_HEADER_MODULES)
  set(module_sources "")
  foreach(module IN LISTS compiled)
    get_target_property(folder ${module} SOURCE_DIR)
    get_target_property(sources ${module} SOURCES)
    foreach(file IN LISTS sources)
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${folder}")
      list(APPEND module_sources "${file}")
    endforeach()
  endforeach()
  add_executable(jaryo_modules_together "${source}" ${module_sources})
  target_link_libraries(jaryo_modules_together PRIVATE jaryo_cp949_literals ${header_only})
  set_target_properties(jaryo_modules_together PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools$<0:>")
endfunction()

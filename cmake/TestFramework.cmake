# GoogleTest for the tests: an installed GoogleTest (Debian: libgtest-dev; Windows: vcpkg's
# gtest), or GoogleTest's own sources compiled with the project, from JARYO_GTEST_SOURCE_DIR. A
# cross build cannot link the host's GoogleTest: it compiles the sources, by default those of
# Debian's package googletest in /usr/src/googletest, with no download.
if(CMAKE_CROSSCOMPILING)
  set(_jaryo_gtest_sources /usr/src/googletest)
endif()
set(JARYO_GTEST_SOURCE_DIR "${_jaryo_gtest_sources}" CACHE PATH
  "GoogleTest's sources (the folder holding googletest/), compiled with the project; empty: an installed GoogleTest")

if(JARYO_GTEST_SOURCE_DIR)
  if(NOT EXISTS "${JARYO_GTEST_SOURCE_DIR}/googletest/CMakeLists.txt")
    message(FATAL_ERROR
      "GoogleTest's sources are not in ${JARYO_GTEST_SOURCE_DIR} (no googletest/CMakeLists.txt there). "
      "Install them (Debian: apt-get install googletest), name their folder with "
      "-DJARYO_GTEST_SOURCE_DIR=..., or build the programs alone with -DBUILD_TESTING=OFF.")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)  # cl: the C runtime DLL, as the programs use it
  add_subdirectory("${JARYO_GTEST_SOURCE_DIR}/googletest" googletest EXCLUDE_FROM_ALL SYSTEM)
  # GoogleTest's own code (GTest::gtest, GTest::gtest_main) is not held to this project's warnings.
  set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
else()
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    message(FATAL_ERROR
      "Tests need GoogleTest: apt-get install libgtest-dev, or -DBUILD_TESTING=OFF\n"
      "    Windows: the preset msvc-programs (or mingw-programs) builds the programs alone; for\n"
      "    the tests, vcpkg install gtest:x64-windows and the preset msvc-vcpkg, or MSYS2's\n"
      "    mingw-w64-ucrt-x86_64-gtest; macOS: brew install googletest. Or compile GoogleTest\n"
      "    with the project: -DJARYO_GTEST_SOURCE_DIR=<the folder of its sources>.")
  endif()
endif()
include(GoogleTest)

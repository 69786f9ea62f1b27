# Toolchain for a Windows build made on Linux: MinGW-w64 compiles 64-bit .exe files and Wine
# runs what the build must run, the configure-time CP949 check, the tests and the programs
# they start. Used by the windows-cross presets.
#
# Wine keeps its own Windows installation (a "prefix") in wine/ of the build folder, made at
# the first configure; deleting the build folder deletes it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The "posix" variant of MinGW's g++ (Debian's name; elsewhere the plain name is that one) has
# std::mutex, which GoogleTest needs.
find_program(JARYO_MINGW_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++)
find_program(JARYO_MINGW_CC NAMES x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-gcc)
find_program(JARYO_WINE wine)
if(NOT JARYO_MINGW_CXX OR NOT JARYO_MINGW_CC OR NOT JARYO_WINE)
  message(FATAL_ERROR "windows-cross needs MinGW-w64 and Wine: apt-get install g++-mingw-w64-x86-64 wine")
endif()
set(CMAKE_CXX_COMPILER "${JARYO_MINGW_CXX}")
set(CMAKE_C_COMPILER "${JARYO_MINGW_CC}")

# Libraries and headers of the target only; programs (the compiler, Wine) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Each .exe carries the C and C++ runtimes, so it runs without MinGW's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine runs the .exe files, through cmake/wine_run.sh.
set(JARYO_WINEPREFIX "${CMAKE_BINARY_DIR}/wine")
set(CMAKE_CROSSCOMPILING_EMULATOR /bin/sh "${CMAKE_CURRENT_LIST_DIR}/wine_run.sh" "${JARYO_WINEPREFIX}")

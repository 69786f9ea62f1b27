# Toolchain for a Windows build made on Linux: MinGW-w64 compiles 64-bit .exe files and Wine
# runs what the build must run, the configure-time CP949 check, the tests and the programs
# they start. Used by the windows-cross presets.
#
# Wine keeps its own Windows installation (a "prefix") in wine/ of the build folder, made at
# the first configure; deleting the build folder deletes it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The "posix" variant of MinGW's g++ has std::mutex and std::thread, which GoogleTest needs.
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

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

# Toolchain for the browser build: every program compiled to WebAssembly for WASI with Debian's
# clang and lld, wasi-libc, and libc++ for wasm32 (packages clang, lld, wasi-libc,
# libc++-14-dev-wasm32, libc++abi-14-dev-wasm32, libclang-rt-14-dev-wasm32). A program's module
# bin/NAME.wasm prints exactly what bin/NAME prints; `long` and pointers are 4 bytes there, as
# on Windows. Node.js runs what the build must run (the configure-time CP949 check) through
# cmake/wasi_run.mjs, as it runs the programs for their tests. Used by the wasm presets.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

find_program(JARYO_WASM_CXX NAMES clang++-14 clang++)
find_program(JARYO_NODE node)
if(NOT JARYO_WASM_CXX OR NOT EXISTS /usr/lib/wasm32-wasi/libc.a OR NOT EXISTS /usr/lib/wasm32-wasi/libc++.a)
  message(FATAL_ERROR "wasm needs clang with wasi-libc and libc++ for wasm32: apt-get install clang lld "
    "wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32")
endif()
if(NOT JARYO_NODE)
  message(FATAL_ERROR "wasm runs its modules with Node.js: apt-get install nodejs")
endif()
set(CMAKE_CXX_COMPILER "${JARYO_WASM_CXX}")
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")  # Platform/WASI.cmake
# libc++ for wasm32 is built without exceptions, which the programs never use anyway.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
# The names and debugging sections are left out: a lesson page carries the module.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--strip-all")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_CROSSCOMPILING_EMULATOR "${JARYO_NODE}" "${CMAKE_CURRENT_LIST_DIR}/wasi_run.mjs")

# WASI, WebAssembly's system interface outside the browser, for the browser build
# (cmake/wasm.cmake): a program is one module NAME.wasm, everything linked statically.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_STATIC_LIBRARY_PREFIX lib)
set(CMAKE_STATIC_LIBRARY_SUFFIX .a)

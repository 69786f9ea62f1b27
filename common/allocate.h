// Room for one node or record from the heap, for every module of jaryo.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace jaryo {

// Returns room for one T from std::malloc, to be released with std::free by its owner.
// When the heap has no room left it prints one line to standard error and ends the process
// with status 1: no trace can go on without its nodes.
template <typename T>
T* allocate_record() {
    void* room = std::malloc(sizeof(T));
    if (room == nullptr) {
        std::fprintf(stderr, "메모리가 부족합니다.\n");
        std::exit(1);
    }
    return static_cast<T*>(room);
}

}  // namespace jaryo

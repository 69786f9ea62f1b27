// Room for one node or record from the heap, and arrays that grow, for every module of jaryo.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace jaryo {

// Prints that the heap is full on standard error and ends the process with status 1: no trace
// can go on without its nodes.
[[noreturn]] inline void out_of_memory() {
    std::fprintf(stderr, "메모리가 부족합니다.\n");
    std::exit(1);
}

// Returns room for one T from std::malloc, to be released with std::free by its owner.
// When the heap has no room left it ends the process as out_of_memory says.
template <typename T>
T* allocate_record() {
    void* room = std::malloc(sizeof(T));
    if (room == nullptr) out_of_memory();
    return static_cast<T*>(room);
}

// Returns `array` (from an earlier call, or null for a new one) moved or grown by std::realloc
// to room for `count` elements of T, which keep their values; the owner frees it with
// std::free. When the heap has no room left it ends the process as out_of_memory says.
template <typename T>
T* grow_array(T* array, std::size_t count) {
    void* room = std::realloc(array, count * sizeof(T));
    if (room == nullptr) out_of_memory();
    return static_cast<T*>(room);
}

}  // namespace jaryo

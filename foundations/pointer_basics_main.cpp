// pointer_basics: an int pointer pointed first at one int and then at another: the pointer's
// own address (which never changes), its value (the address it holds) and the int it refers
// to, and at the end an assignment through it.
//
// Run it with ./run pointer_basics. Its trace begins (the addresses differ from run to run):
//
//    i의 값 = 10
//    j의 값 = 20
//    i의 메모리 주소(&i) = 140723019462212
//    j의 메모리 주소(&j) = 140723019462216
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "foundations/pointer_basics_draw.h"
#endif

int main() {
    int i = 10, j = 20;
    int* ptr;

    // An address is printed as the whole unsigned number the pointer converts to.
    std::printf("\n i의 값 = %d \n j의 값 = %d", i, j);
    std::printf("\n i의 메모리 주소(&i) = %" PRIuPTR, reinterpret_cast<std::uintptr_t>(&i));
    std::printf("\n j의 메모리 주소(&j) = %" PRIuPTR, reinterpret_cast<std::uintptr_t>(&j));
    JARYO_PICTURE(printed(&i, &j, nullptr));

    ptr = &i;  // ptr now holds the address of i
    std::printf("\n\n << ptr=&i 실행 >>");
    std::printf("\n ptr의 메모리 주소(&ptr) = %" PRIuPTR, reinterpret_cast<std::uintptr_t>(&ptr));
    std::printf("\n ptr의 값(ptr) = %" PRIuPTR, reinterpret_cast<std::uintptr_t>(ptr));
    std::printf("\n ptr의 참조 값(*ptr) = %d", *ptr);
    JARYO_PICTURE(printed(&i, &j, &ptr));

    ptr = &j;  // the same pointer variable, now holding the address of j
    std::printf("\n\n << ptr=&j 실행 >>");
    std::printf("\n ptr의 메모리 주소(&ptr) = %" PRIuPTR, reinterpret_cast<std::uintptr_t>(&ptr));
    std::printf("\n ptr의 값(ptr) = %" PRIuPTR, reinterpret_cast<std::uintptr_t>(ptr));
    std::printf("\n ptr의 참조값(*ptr) = %d", *ptr);
    JARYO_PICTURE(printed(&i, &j, &ptr));

    i = *ptr;  // i gets the int that ptr refers to: the value of j
    std::printf("\n\n << i=*ptr 실행 >>");
    std::printf("\n i의 값 = %d", i);
    JARYO_PICTURE(printed(&i, &j, &ptr));

    std::getchar();
    return 0;
}

// pointer_to_pointer: an array of two string pointers and a pointer to its first element,
// printed at each level of indirection: the addresses, the pointers they hold, the first
// characters and the strings they lead to.
//
// Run it with ./run pointer_to_pointer. Its trace begins (the addresses differ from run to
// run; the second lies one pointer size above the first):
//
//    ptrArray[0]의 주소 (&ptrArray[0]) = 140723019462192
//    ptrArray[0]의 값 (ptrArray[0]) = 94812040273924
//    ptrArray[0]의 참조값 (*ptrArray[0]) = K
//    ptrArray[0]의 참조문자열 (*ptrArray[0]) = Korea
#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "foundations/pointer_to_pointer_draw.h"
#endif

int main() {
    const char* ptrArray[2] = {"Korea", "Seoul"};
    const char** ptrptr = &ptrArray[0];  // the address of element 0, itself a char pointer

    // An address is printed as the whole unsigned number the pointer converts to.
    std::printf("\n ptrArray[0]의 주소 (&ptrArray[0]) = %" PRIuPTR,
                reinterpret_cast<std::uintptr_t>(&ptrArray[0]));
    std::printf("\n ptrArray[0]의 값 (ptrArray[0]) = %" PRIuPTR,
                reinterpret_cast<std::uintptr_t>(ptrArray[0]));
    std::printf("\n ptrArray[0]의 참조값 (*ptrArray[0]) = %c", *ptrArray[0]);
    std::printf("\n ptrArray[0]의 참조문자열 (*ptrArray[0]) = %s \n", ptrArray[0]);
    JARYO_PICTURE(printed(ptrArray, &ptrptr, &ptrArray[0]));

    std::printf("\n ptrArray[1]의 주소 (&ptrArray[1]) = %" PRIuPTR,
                reinterpret_cast<std::uintptr_t>(&ptrArray[1]));
    std::printf("\n ptrArray[1]의 값 (ptrArray[1]) = %" PRIuPTR,
                reinterpret_cast<std::uintptr_t>(ptrArray[1]));
    std::printf("\n ptrArray[1]의 참조값 (*ptrArray[1]) = %c", *ptrArray[1]);
    std::printf("\n ptrArray[1]의 참조문자열(*ptrArray[1])= %s \n", ptrArray[1]);
    JARYO_PICTURE(printed(ptrArray, &ptrptr, &ptrArray[1]));

    std::printf("\n ptrptr의 주소 (&ptrptr) = %" PRIuPTR, reinterpret_cast<std::uintptr_t>(&ptrptr));
    std::printf("\n ptrptr의 값 (ptrptr) = %" PRIuPTR, reinterpret_cast<std::uintptr_t>(ptrptr));
    std::printf("\n ptrptr의 1차 참조값 ( *ptrptr) = %" PRIuPTR, reinterpret_cast<std::uintptr_t>(*ptrptr));
    std::printf("\n ptrptr의 2차 참조값 (**ptrptr) = %c", **ptrptr);  // *ptrptr is ptrArray[0], so K
    std::printf("\n ptrptr의 2차 참조문자열 (**ptrptr) = %s", *ptrptr);
    JARYO_PICTURE(printed(ptrArray, &ptrptr, &ptrptr));

    // Five characters each: the length of both sample strings.
    std::printf("\n\n *ptrArray[0] : ");
    for (int i = 0; i < 5; i++) std::printf("%c", *(ptrArray[0] + i));
    std::printf("\n **ptrptr : ");
    for (int i = 0; i < 5; i++) std::printf("%c", *(*ptrptr + i));
    std::printf("\n\n *ptrArray[1] : ");
    for (int i = 0; i < 5; i++) std::printf("%c", *(ptrArray[1] + i));
    std::printf("\n **(ptrptr+1) : ");
    for (int i = 0; i < 5; i++) std::printf("%c", *(*(ptrptr + 1) + i));  // ptrptr + 1 is &ptrArray[1]

    std::getchar();
    return 0;
}

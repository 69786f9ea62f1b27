// The recursive factorial trace (see factorial.h).
#include "foundations/factorial.h"

#include <cinttypes>
#include <cstdio>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "foundations/factorial_draw.h"
#endif

namespace jaryo::factorial {

std::int32_t fact(int k) {
    if (k <= 1) {
        std::printf("\n fact(1) 함수 호출!");
        JARYO_PICTURE(called(k));
        std::printf("\n fact(1) 값 1 반환!!");
        JARYO_PICTURE(returned(k, 1));
        return 1;
    }
    std::printf("\n fact(%d) 함수 호출!", k);
    JARYO_PICTURE(called(k));
    // Unsigned 32-bit multiplication wraps modulo 2^32 where a signed one would overflow;
    // the product is then read back as a signed number.
    std::uint32_t product = static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(fact(k - 1));
    std::int32_t value = static_cast<std::int32_t>(product);
    std::printf("\n fact(%d) 값 %" PRId32 " 반환!!", k, value);
    JARYO_PICTURE(returned(k, value));
    return value;
}

}  // namespace jaryo::factorial

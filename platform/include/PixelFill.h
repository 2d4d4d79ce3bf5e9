// One colour written to a run of 16-bit pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

inline void FillPixels(uint16_t* pixels, size_t count, uint16_t colour)
{
    size_t i = 0;
#if defined(__SSE2__)
    // A loop of two-byte stores is not widened by the compiler.
    const __m128i eight = _mm_set1_epi16(static_cast<short>(colour));
    for (; i + 8 <= count; i += 8)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), eight);
#endif
    for (; i < count; ++i)
        pixels[i] = colour;
}

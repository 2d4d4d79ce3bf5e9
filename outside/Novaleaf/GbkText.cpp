#include "outside/Novaleaf/GbkText.h"
#include "platform/include/GbkText.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

size_t FindNonGbk(const char* text, size_t size)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (i < size)
    {
#if defined(__SSE2__)
        // Runs of plain ASCII without a zero byte go sixteen at a time, up to
        // the first byte that is not.
        const __m128i zero = _mm_setzero_si128();
        while (i + 16 <= size)
        {
            __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
            unsigned other = static_cast<unsigned>(_mm_movemask_epi8(block)) |
                             static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, zero)));
            if (other)
            {
                i += static_cast<size_t>(__builtin_ctz(other));
                break;
            }
            i += 16;
        }
#endif
        // Eight at a time in what is left.
        while (i + 8 <= size)
        {
            uint64_t word;
            memcpy(&word, bytes + i, sizeof word);
            if ((word & 0x8080808080808080ull) ||
                ((word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull))
                break;
            i += 8;
        }
        if (i >= size)
            break;
        unsigned char lead = bytes[i];
        if (lead == 0)
            return i; // would cut the text short
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        if (!IsGbkLeadByte(lead) || i + 1 >= size || !IsGbkTrailByte(bytes[i + 1]))
            return i;
        i += 2;
    }
    return size;
}

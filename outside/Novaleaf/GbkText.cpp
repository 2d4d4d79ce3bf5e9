#include "outside/Novaleaf/GbkText.h"
#include "platform/include/GbkText.h"

#include <cstdint>
#include <cstring>

size_t FindNonGbk(const char* text, size_t size)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (i < size)
    {
        // Runs of plain ASCII without a zero byte go eight at a time.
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

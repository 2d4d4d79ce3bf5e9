#include "outside/Novaleaf/GbkText.h"

size_t FindNonGbk(const char* text, size_t size)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (i < size)
    {
        unsigned char lead = bytes[i];
        if (lead == 0)
            return i; // would cut the text short
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        if (lead == 0x80 || lead == 0xFF || i + 1 >= size)
            return i;
        unsigned char trail = bytes[i + 1];
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF)
            return i;
        i += 2;
    }
    return size;
}

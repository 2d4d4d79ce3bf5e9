#include "outside/Novaleaf/GbkText.h"
#include "platform/include/GbkText.h"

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
        if (!IsGbkLeadByte(lead) || i + 1 >= size || !IsGbkTrailByte(bytes[i + 1]))
            return i;
        i += 2;
    }
    return size;
}

/*
 * Walks from the start of the text, because a second byte can itself look like a lead byte.
 */
#include "common/GbkText.h"

size_t GbkWholeLength(const char* text, size_t length)
{
    size_t at = 0;
    while (at < length)
    {
        unsigned char c = static_cast<unsigned char>(text[at]);
        size_t width = c >= 0x81 && c <= 0xFE ? 2 : 1;
        // For the bytes 0x41 0xB0 and length 2, the walk stops here and gives 1.
        if (at + width > length)
            break;
        at += width;
    }
    return at;
}

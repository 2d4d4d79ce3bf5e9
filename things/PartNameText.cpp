/*
 * Cuts a name out of a message; zeroing the whole buffer first supplies the terminator.
 */
#include "things/PartNameText.h"

#include <cstring>

void CopyPartName(char* out, const void* data, int length, int offset)
{
    memset(out, 0, PART_NAME_BUFFER);
    if (!data || offset < 0 || offset >= length)
        return;
    const char* text = static_cast<const char*>(data) + offset;
    int left = length - offset;
    int count = 0;
    // With length 40 and offset 30, left is 10, so reading stops inside the message.
    while (count < PART_NAME_CHARS && count < left && text[count] != '\0')
        ++count;
    memcpy(out, text, static_cast<size_t>(count));
}

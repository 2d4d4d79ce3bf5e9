/*
 * Numbers are read by ScanDecimal, the inline short reader first and strtol for the rest;
 * ScanDecimals chains the pointers it returns.
 */
#include "config/DecimalText.h"

#include <cctype>
#include <cstdlib>

const char* ScanDecimal(const char* text, int& result)
{
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    const char* end = nullptr;
    if (ReadShortNumber(text, result, &end))
        return end;
    // Without a digit strtol returns 0 and a non-null end, so "-x" would pass as a number.
    const char* digits = text + (*text == '-' || *text == '+');
    if (*digits < '0' || *digits > '9')
        return nullptr;
    char* after = nullptr;
    result = static_cast<int>(std::strtol(text, &after, 10));
    return after;
}

int ScanDecimals(const char* text, char separator, int* values, int count)
{
    for (int read = 0; read < count; ++read)
    {
        // With '|' and a count of 3, "7|8,9" gives 2: the comma ends it.
        if (read > 0 && *text++ != separator)
            return read;
        text = ScanDecimal(text, values[read]);
        if (!text)
            return read;
    }
    return count;
}

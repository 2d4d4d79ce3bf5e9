// Whole numbers read from the text of script cells, with the same results as
// the library conversions they stand in for, but without them for the common
// short number.
#pragma once

// A sign and at most nine digits starting the text, the rest after them left;
// false for any other text (blanks first, no digit, a tenth digit). On success
// *end, when given, is the first character after the digits. Inline: nearly
// every cell of every table is read through it.
inline bool ReadShortNumber(const char* text, int& result, const char** end = nullptr)
{
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    int value = 0, digits = 0;
    for (; *text >= '0' && *text <= '9'; ++text, ++digits)
    {
        if (digits == 9)
            return false;
        value = value * 10 + (*text - '0');
    }
    if (digits == 0)
        return false;
    result = negative ? -value : value;
    if (end)
        *end = text;
    return true;
}

// One "%d" of the scanf family: white space skipped, an optional sign and at
// least one digit, the value as strtol reads it cut to an int. The text after
// the number, or null when no number starts there.
const char* ScanDecimal(const char* text, int& result);

// Like "%d|%d|..." with count numbers (separator between them): how many
// numbers were read before the text stopped matching, 0 where scanf would
// report the end of the input.
int ScanDecimals(const char* text, char separator, int* values, int count);

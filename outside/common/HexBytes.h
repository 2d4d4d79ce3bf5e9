// Strict readers of the stand-ins' scripted values: hexadecimal bytes as two
// digits each (blanks between pairs allowed), and unsigned decimal numbers that
// fit 32 bits. Signs, prefixes, odd digits and overflow are refused, never
// taken as something else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

inline bool ParseHexBytes(const std::string& text, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    int high = -1;
    for (char c : text)
    {
        if (c == ' ' || c == '\t' || c == '\r')
        {
            if (high >= 0)
                return false; // a blank inside a pair
            continue;
        }
        int value = HexDigitValue(c);
        if (value < 0)
            return false;
        if (high < 0)
            high = value;
        else
        {
            bytes.push_back(static_cast<unsigned char>(high << 4 | value));
            high = -1;
        }
    }
    return high < 0;
}

inline bool ParseDecimal32(const std::string& text, uint32_t& value)
{
    if (text.empty())
        return false;
    uint64_t total = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return false;
        total = total * 10 + static_cast<uint64_t>(c - '0');
        if (total > 0xFFFFFFFFu)
            return false;
    }
    value = static_cast<uint32_t>(total);
    return true;
}

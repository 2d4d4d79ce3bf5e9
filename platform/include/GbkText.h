// Code page 936: a byte from 0x81 to 0xFE opens a two-byte character.
#pragma once

inline bool IsGbkLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}

// The second byte of a two-byte character.
inline bool IsGbkTrailByte(unsigned char c)
{
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

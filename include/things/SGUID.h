// The 16-byte id of a pet; all zero means empty.
#pragma once

#include "platform/include/windows.h"

struct SGUID
{
    DWORD dwData1 = 0;
    WORD wData2 = 0;
    WORD wData3 = 0;
    DWORD dwData4 = 0; // ordered as a signed value
    DWORD dwData5 = 0;

    BOOL IsEqual(const SGUID& other) const;
    // Lexicographic over the five fields; the fourth compares signed.
    BOOL IsLess(const SGUID& other) const;
};
static_assert(sizeof(SGUID) == 16);

// One pet kind of PetDirectionConfig.cse, for direction and display; the
// world-thing library reads it at this layout.
#pragma once

#include "platform/include/windows.h"

struct SPET_DIRECTION
{
    int nID;          // column 0
    char szName[32];  // column 1
    int lValue[10];   // columns 2-11
    WORD wValue[6];   // columns 12-17, the low 16 bits of each cell
    char szText[512]; // column 18
    int nColumn19;
};
static_assert(sizeof(SPET_DIRECTION) == 604, "pet direction layout");

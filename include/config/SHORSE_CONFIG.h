// One mount of horse.cse. The world-thing library's ride parts read it at
// this layout: its two looks are what riding puts on the rider.
#pragma once

struct SHORSE_LOOK
{
    int nPart;      // body part
    int nResID;     // worn resource
    int nShowResID; // shown resource
};

struct SHORSE_CONFIG
{
    int nHorseID;    // column 0
    char szName[32]; // column 1, at most 31 bytes
    int nColumn2;
    int nColumn3;
    SHORSE_LOOK Look[2]; // columns 4-6 and 7-9
    char szText[256];    // column 10, at most 255 bytes
};
static_assert(sizeof(SHORSE_CONFIG) == 324, "horse layout");

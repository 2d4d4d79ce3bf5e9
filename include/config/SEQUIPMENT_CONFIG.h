// One level (0-9) of an equipment record. Entrava reads it at this layout.
#pragma once

#include "include/config/SGOODS_CONFIG.h"

struct SEQUIPMENT_LOOK
{
    int nPart; // body part 0-31
    int nManResID;
    int nWomanResID;
};

struct SEQUIPMENT_CONFIG
{
    SGOODS_CONFIG Goods;
    int nColumn27;
    int nWeaponKind; // column 28
    int nPlace[3];   // columns 29-31: places the item may occupy
    int nColumn32;
    int nColumn33;
    // Minimum and maximum; these grow with the equipment level.
    int nPhysicalAttack[2];  // columns 34, 35
    int nPhysicalDefence[2]; // columns 36, 37
    int nMagicAttack[2];     // columns 38, 39
    int nMagicDefence[2];    // columns 40, 41
    int nColumn42;
    int nColumn43;
    SEQUIPMENT_LOOK Look[4]; // columns 46-57
    int nColumns58To69[12];
    int nManShowResID[10];   // by level: columns 44, 70, 72 ... 86
    int nWomanShowResID[10]; // by level: columns 45, 71, 73 ... 87
    int nHandKind;           // column 88, 2 two-handed
    int nColumn89;
    int nColumn90;
    int nZLBase; // column 91, base of the graded-equipment level
    int nColumn92;
};
static_assert(sizeof(SEQUIPMENT_CONFIG) == 392 + 4 * (17 + 24 + 20 + 5), "equipment layout");
static_assert(offsetof(SEQUIPMENT_CONFIG, nPhysicalAttack) == 392 + 4 * 7, "the pairs start at column 34");

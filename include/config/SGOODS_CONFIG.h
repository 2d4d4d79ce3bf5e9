// The head of every goods record (one row of a goods file). Entrava reads it
// at this layout, so fields keep their order and widths.
#pragma once

#include <cstddef>

enum GOODS_CLASS
{
    GOODS_CLASS_EQUIPMENT = 1,
    GOODS_CLASS_MEDICAMENT = 2,
    GOODS_CLASS_WARRANT = 3,
    GOODS_CLASS_VALUABLES = 4,
};

struct SGOODS_CONFIG
{
    int nGoodsID;       // column 0; 0 marks a default record
    char szName[32];    // column 1
    int nGoodsClass;    // column 2, GOODS_CLASS
    int nGoodsSubClass; // column 3, GOODS_SUBCLASS
    int nColumn4;
    int nOccupation; // column 5, 0 any
    int nLevel;      // column 6, the required level
    int nColumn7;
    int nStackLimit; // column 8
    int nColumns9To16[8];
    char szDesc[256]; // column 17
    int nColumns18To26[9];
    int nExtra; // not read by the head itself; the medicament's column 32
};
static_assert(sizeof(SGOODS_CONFIG) == 392, "goods head layout");
static_assert(offsetof(SGOODS_CONFIG, nGoodsClass) == 36, "class and subclass follow the name");
static_assert(offsetof(SGOODS_CONFIG, szDesc) == 96, "goods head layout");

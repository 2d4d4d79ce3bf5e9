// A medicament record: the goods head (its nExtra holds column 32) and five
// ints of columns 27-31. Entrava reads it at this layout.
#pragma once

#include "include/config/SGOODS_CONFIG.h"

struct SMEDICAMENT_CONFIG
{
    SGOODS_CONFIG Goods;
    int nValues[5]; // columns 27-31
};
static_assert(sizeof(SMEDICAMENT_CONFIG) == 412, "medicament layout");

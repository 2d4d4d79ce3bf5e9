// Weapon-soul records that Entrava reads through the configuration manager,
// at this layout: fields keep their order and widths.
#pragma once

#include <cstddef>
#include <vector>

// One level of a weapon-soul equipment.
struct SWEAPON_SOUL_LEVEL
{
    int nColumn2;   // column 2 of the growth row
    int nColumn3;   // column 3 of the growth row
    int nValues[4]; // the level's cell, "%d|%d|%d|%d"
    int nExp;       // from the experience file; -1 until it gives one
};
static_assert(sizeof(SWEAPON_SOUL_LEVEL) == 28, "weapon-soul level layout");

struct SWEAPON_SOUL_DEV
{
    enum
    {
        LEVELS = 60
    };
    int nEquipID;
    SWEAPON_SOUL_LEVEL Levels[LEVELS];
};
static_assert(sizeof(SWEAPON_SOUL_DEV) == 1684, "weapon-soul growth layout");

// The effect ids of one saint weapon-soul effect type.
struct SWEAPON_SOUL_EFFECT_TYPE
{
    int nType;
    int nCount;                 // as declared; the list may be shorter
    std::vector<int> EffectIDs; // file order
};

// Where one effect id stands within its type.
struct SWEAPON_SOUL_EFFECT_INDEX
{
    int nType;
    int nPosition; // from 1
    int nCount;    // the type's declared count
};
static_assert(sizeof(SWEAPON_SOUL_EFFECT_INDEX) == 12, "effect index layout");

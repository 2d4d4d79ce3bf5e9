// Identity of world things: the uid, the class ids and the property ids.
#pragma once

#include "platform/include/windows.h"

// 64-bit identifier of a world thing, low half first. Bits 48-63 repeat the
// thing's class id; both halves 0xFFFFFFFF mean no thing. Traces print it
// with "%08X%08X", low half first.
struct THING_UID
{
    DWORD dwLow;
    DWORD dwHigh;

    constexpr ULONGLONG Value() const { return static_cast<ULONGLONG>(dwHigh) << 32 | dwLow; }
    constexpr bool IsNone() const { return dwLow == 0xFFFFFFFFu && dwHigh == 0xFFFFFFFFu; }
    // The class id the server put in the uid; it may disagree with the thing's
    // own descriptor, which is what casts must trust.
    constexpr WORD GetThingClassID() const { return static_cast<WORD>(dwHigh >> 16); }
    friend constexpr bool operator==(const THING_UID&, const THING_UID&) = default;
};
static_assert(sizeof(THING_UID) == 8);

constexpr THING_UID INVALID_THING_UID = {0xFFFFFFFFu, 0xFFFFFFFFu};

// Kind of a world thing: the factory's dwThingClassID and the context head's
// wThingClassID. Value 3 names no class.
enum THINGCLASS_ID : DWORD
{
    THINGCLASS_NONE = 0,
    THINGCLASS_ACTOR = 1,
    THINGCLASS_MONSTER = 2,
    THINGCLASS_GOODS = 4,
    THINGCLASS_CHUNNEL = 5,
    THINGCLASS_BOX = 6,
    THINGCLASS_STALL = 7,
    THINGCLASS_MAX = 8, // size of the factory's creator tables
};

// Property ids answered by ICreature::GetPropNum/SetPropNum/GetPropStr/SetPropStr.
// Ids whose meaning the system does not use are passed as plain numbers.
enum THINGPROP_ID : int
{
    THINGPROP_NAME = 1, // text, at most 16 characters
    THINGPROP_SEX = 3,
    THINGPROP_LEVEL = 4,
    THINGPROP_OCCUPATION = 6,
    THINGPROP_BAR_CUR = 7,
    THINGPROP_BAR_MAX = 8,
    THINGPROP_POSTURE = 39,
    THINGPROP_DIRECTION = 40, // clamped to 0..8 whenever stored
    THINGPROP_RIDE_ID = 59,
    THINGPROP_ADVANCED = 60,
    THINGPROP_1001 = 1001,
    THINGPROP_1002 = 1002, // compared by loot-box permissions
    THINGPROP_EQUIP_CONTAINER = 1060,
    THINGPROP_PACKAGE_CONTAINER = 1061,
    THINGPROP_HEAD_KEY = 1062,
    THINGPROP_NAME_COLOR = 1064, // 0x00RRGGBB
    THINGPROP_1065 = 1065,
    THINGPROP_COSTUME_CONTAINER = 1070,
    THINGPROP_METASOUL_CONTAINER = 1077,
    THINGPROP_GUARDIAN_LEVEL = 1078,
    THINGPROP_1085 = 1085,
    THINGPROP_RIDE_EFFECT = 1090,
    // Monsters: the monster configuration id.
    THINGPROP_MONSTER_ID = 2001,
};

// The messages the creature action listeners hear and send, and the records
// they hand to the map-item view.
#pragma once

#include "platform/include/windows.h"

struct IMapItemView;
struct IThing;

// Server main actions about creatures.
enum : WORD
{
    THINGMSG_CSC_PATH = 0x1003,
    THINGMSG_CSC_PLACE = 0x1004,
    THINGMSG_CSC_SKILL = 0x100D,
    THINGMSG_CSC_SKILL_EX = 0x100E,
    THINGMSG_CSC_SKILL_EX_END = 0x100F,
    THINGMSG_CSC_SKILL_END = 0x1010,
    THINGMSG_CSC_VALUE = 0x1012,
    THINGMSG_CSC_VALUE2 = 0x1014,
    THINGMSG_CSC_1018 = 0x1018,
    THINGMSG_CSC_POSTURE = 0x102C,
    THINGMSG_CSC_DIE = 0x102D,
    THINGMSG_CSC_1030 = 0x1030,
    THINGMSG_CSC_REVIVE = 0x1033,
    THINGMSG_CSC_PROPERTY = 0x1035,
    THINGMSG_CSC_TIP = 0x103E,
    THINGMSG_CSC_1040 = 0x1040,
    THINGMSG_CSC_METASOUL = 0x107F,
    THINGMSG_CSC_108C = 0x108C,
};

// Local actions about creatures.
enum : WORD
{
    THINGMSG_ACTION_MOVE = 0x4003,
    THINGMSG_ACTION_SKILL = 0x400D,
    THINGMSG_ACTION_SKILL_EX = 0x400E,
    THINGMSG_ACTION_SKILL_EX_END = 0x400F,
    THINGMSG_ACTION_SKILL_END = 0x4010,
    THINGMSG_ACTION_POSTURE = 0x402C,
    THINGMSG_ACTION_DIE = 0x402D,
    THINGMSG_ACTION_TIP = 0x403E,
    THINGMSG_ACTION_1040 = 0x4040,
    THINGMSG_ACTION_METASOUL = 0x407F,
};

// A tip's buffer: the text, zero-filled to this length.
constexpr int TIP_BUFFER_LENGTH = 256;
// Paths: at most this many points.
constexpr int PATH_POINTS_MAX = 256;

#pragma pack(push, 1)
// The skill animation of 0x100D, 0x100E, 0x400D and 0x400E, as it comes.
struct SSKILL_ANIMATION
{
    DWORD dwSkillID; // the low 16 bits are the id shown
    DWORD dwUnused;
    DWORD dwTargetLow; // -1/-1: no target
    DWORD dwTargetHigh;
    short nTargetX;
    short nTargetY;
    WORD wExtra;
    WORD wUnused;
};
#pragma pack(pop)
static_assert(sizeof(SSKILL_ANIMATION) == 24);

// Handed to view commands 21 and 23; in-process, so pointers keep their width.
struct SSKILL_VIEW_PARAM
{
    DWORD dwReserved[3];
    DWORD dwSkillID;
    const void* pSkillData;
    DWORD dwExtra;
    int nTargetX;
    int nTargetY;
    IMapItemView* pTargetView;
    DWORD dwReserved2[3];
    IThing* pSource; // 0x100E and 0x400E only
};

// Handed to view command 4.
struct SVALUE_VIEW_PARAM
{
    DWORD dwKind;
    DWORD dwZero;
    DWORD dwSecond;
    int nAmount;
    IMapItemView* pOtherView;
};

// Heads of the server messages of class 5 (MAINMSG_ROOTTHING), byte-exact and
// little-endian. Read them only with ReadHead, which checks the length first.
#pragma once

#include "platform/include/windows.h"

#include <cstring>

enum : int
{
    MAINMSG_ROOTTHING = 5,
};

enum : int
{
    ROOTTHING_SC_PRIVATE_CONTEXT = 1,
    ROOTTHING_SC_PUBLIC_CONTEXT = 2,
    ROOTTHING_SC_CHANGE_MAP = 4,
    ROOTTHING_SC_MAIN_ACTION = 5,
    ROOTTHING_SC_COUNT_FEE = 11,
};

#pragma pack(push, 1)
struct STHING_ACTION_HEAD
{
    DWORD dwUIDLow;
    DWORD dwUIDHigh;
    WORD wActionID;
};

struct STHING_CONTEXT_HEAD
{
    DWORD dwUIDLow;
    DWORD dwUIDHigh;
    WORD wThingClassID;
    WORD wReserved;
};

struct SCHANGE_MAP_DATA
{
    DWORD dwChangeType;
    DWORD dwMapID;
    int32_t dwPosX;
    int32_t dwPosY;
};

struct SCOUNT_FEE_DATA
{
    BYTE reserved[12];
    char szFeeText[128]; // or more: the text runs to the end of the message
};
#pragma pack(pop)

static_assert(sizeof(STHING_ACTION_HEAD) == 10);
static_assert(sizeof(STHING_CONTEXT_HEAD) == 12);
static_assert(sizeof(SCHANGE_MAP_DATA) == 16);
static_assert(sizeof(SCOUNT_FEE_DATA) == 140);

// Copies the head out of a message that holds at least its bytes.
template <class Head> bool ReadHead(const void* data, DWORD length, Head& head)
{
    if (!data || length < sizeof(Head))
        return false;
    memcpy(&head, data, sizeof(Head));
    return true;
}

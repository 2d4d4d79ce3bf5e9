// Heads of the messages the client sends to the server. Wire layout:
// little-endian, packed, written through an IArchive (ClientMessage.h).
#pragma once

#include "platform/include/windows.h"

#include <bit>

static_assert(std::endian::native == std::endian::little, "the wire heads are written as they lie in memory");

constexpr WORD MAINMSG_ROOTTHING = 5;
constexpr WORD ROOTTHING_CS_MAIN_ACTION = 5;

#pragma pack(push, 1)
struct SMSG_HEAD
{
    WORD wMsgClass = MAINMSG_ROOTTHING;
    WORD wSubID = 0;
};

struct SMAIN_ACTION_HEAD
{
    SMAIN_ACTION_HEAD() = default;
    explicit SMAIN_ACTION_HEAD(WORD actionId) : wActionID(actionId) {}

    WORD wMsgClass = MAINMSG_ROOTTHING;
    WORD wSubID = ROOTTHING_CS_MAIN_ACTION;
    WORD wActionID = 0; // a THINGMSG_CSC id
};

// The move request's head: the client tick follows the action id.
struct SMAIN_ACTION_HEAD_EX
{
    SMAIN_ACTION_HEAD head;
    DWORD dwClientTick = 0;
};
#pragma pack(pop)

static_assert(sizeof(SMSG_HEAD) == 4);
static_assert(sizeof(SMAIN_ACTION_HEAD) == 6);
static_assert(sizeof(SMAIN_ACTION_HEAD_EX) == 10);

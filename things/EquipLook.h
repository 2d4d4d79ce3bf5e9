// What the equipment parts share: the look message 0x1067 and the way it is
// drawn on a player's map-item view, the lord's robe, the ride part's
// notices, and the costume column test of the response 0x105A.
#pragma once

#include "platform/include/windows.h"
#include "things/PartMaster.h"

struct IEvent;
struct IThing;
struct IThingPart;

constexpr WORD MSG_EQUIP_LOOK = 0x1067;
constexpr WORD MSG_EQUIP_RESPONSE = 0x105A;
constexpr WORD MSG_CONTAINER_BIND = 0x106E;
constexpr WORD EQUIP_RESPONSE_ROBE = 1047;
constexpr int EQUIP_LOOK_PLACES = 16;
constexpr int EQUIP_LOOK_BYTES = 84;

// The look message: a flag, then per place a goods id and a level (0-9).
struct SEQUIP_LOOK
{
    DWORD dwFlag = 0;
    DWORD dwGoodsID[EQUIP_LOOK_PLACES] = {};
    int nLevel[EQUIP_LOOK_PLACES] = {}; // clamped to 0-9 when read
};

// The event's data when it is a look message of exactly 84 bytes.
BOOL ReadEquipLook(IEvent* event, SEQUIP_LOOK* look);
// The 16-bit value of a response of exactly 2 bytes.
BOOL ReadEquipResponse(IEvent* event, WORD* value);

// Draws the worn goods, the weapon's kind and sounds and the guardian
// overlay on the master's view; needs the configuration manager.
void DrawEquipLook(IThing* master, const SEQUIP_LOOK& look);
// The lord's robe of the first title the clan part grants (in the order 4,
// 1, 3, 2, 5); nothing without a clan part or a robe record.
void DrawLordRobe(IThing* master);
// Tells the ride part the look changed: with the goods id of place 15 as the
// mount when the flag is set (withMount), then the refresh.
void NotifyRideOfLook(IThing* master, BOOL withMount, DWORD flag, DWORD mountGoodsId);
int MasterProp(IThing* master, int propId);

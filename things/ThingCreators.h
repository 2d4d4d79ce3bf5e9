// One creator per thing class and context kind: each builds a thing from its
// context, hands it its parts and cleans up on any failure. The factory
// dispatches through the two tables by THINGCLASS_ID.
#pragma once

#include "platform/include/windows.h"
#include "include/things/ThingTypes.h"

struct IThing;

typedef IThing* (*THING_CREATOR)(DWORD uidLow, DWORD uidHigh, const void* context, int length);

extern THING_CREATOR g_PrivateThingCreators[THINGCLASS_MAX];
extern THING_CREATOR g_PublicThingCreators[THINGCLASS_MAX];

IThing* CreateHero(DWORD uidLow, DWORD uidHigh, const void* context, int length);
IThing* CreateActor(DWORD uidLow, DWORD uidHigh, const void* context, int length);
IThing* CreateMonster(DWORD uidLow, DWORD uidHigh, const void* context, int length);
IThing* CreateGoodsByPrivateContext(DWORD uidLow, DWORD uidHigh, const void* context, int length);
IThing* CreateGoodsByPublicContext(DWORD uidLow, DWORD uidHigh, const void* context, int length);
IThing* CreateChunnel(DWORD uidLow, DWORD uidHigh, const void* context, int length);
IThing* CreateBox(DWORD uidLow, DWORD uidHigh, const void* context, int length);
IThing* CreateStall(DWORD uidLow, DWORD uidHigh, const void* context, int length);

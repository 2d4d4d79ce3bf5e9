// What Entrava hands the program: the factory that makes world things from
// server contexts, and its export.
#pragma once

#include "platform/include/windows.h"

struct IThing;
class IGlobal;

constexpr DWORD VERSION_THING_FACTORY = 2;

struct IThingFactory
{
    // Null for an invalid class id or when the class's creator fails.
    virtual IThing* CreateThingByPrivateContext(DWORD thingClassId, DWORD uidLow, DWORD uidHigh,
                                                const void* context, int length) = 0;
    virtual IThing* CreateThingByPublicContext(DWORD thingClassId, DWORD uidLow, DWORD uidHigh,
                                               const void* context, int length) = 0;
    // Deletes the factory and withdraws the library's own subscriptions from
    // the event server, so that the library may be unloaded afterwards.
    virtual void Release() = 0;
};

// The export of Entrava.dll, found by name.
typedef BOOL (*PFN_CreateClientThingFactory)(DWORD version, IGlobal* global, IThingFactory** out);

// Teleport portals: slots 23-25 after IMapThing.
#pragma once

#include "include/things/IMapThing.h"

struct IChunnel : IMapThing
{
    // The portal's 168-byte context (SCHUNNEL_PROPERTY).
    virtual const void* GetContext() = 0;
    virtual DWORD GetChunnelParam() = 0;
    // The 120 bytes of portal data; *count := the context's count field,
    // unchecked against those 120 bytes (the readers are on the user-interface side).
    virtual const BYTE* GetChunnelData(int* count) = 0;
};

// The clan system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct IThingPart;

struct IClanSystem
{
    virtual void Release() = 0;
    // A new clan part (THINGPART_CLAN); the caller hands it
    // its master with IThingPart::Create and ends it with Release.
    virtual IThingPart* CreatePart() = 0;
};

// Writes the new system into *out; version must be 1.
typedef BOOL (*PFN_getKinfoldInstance)(DWORD version, IGlobal* hub, IClanSystem** out);

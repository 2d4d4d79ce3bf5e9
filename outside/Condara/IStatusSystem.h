// The status system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct IThingPart;

struct IStatusSystem
{
    virtual void Release() = 0;
    // A new status part (THINGPART_STATUS); the caller hands
    // it its master with IThingPart::Create and ends it with Release.
    virtual IThingPart* CreatePart() = 0;
};

// Writes the new system into *out; the client passes 0 as the last argument.
typedef BOOL (*PFN_CreateStatusSysObject)(IStatusSystem** out, IGlobal* hub, int reserved);

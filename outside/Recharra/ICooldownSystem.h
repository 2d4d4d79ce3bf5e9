// The cooldown system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct IThingPart;
struct IScriptLoader;
struct ITrace;

struct ICooldownSystem
{
    virtual void Release() = 0;
    // A new cooldown part (THINGPART_COOLDOWN); the caller
    // hands it its master with IThingPart::Create and ends it with Release.
    virtual IThingPart* CreatePart() = 0;
};

// Writes the new system into *out. The client passes its script loader and
// "data\scp\Recharra.res"; the trace object and the loader may be null.
typedef BOOL (*PFN_CreateRecharraSysObject)(ICooldownSystem** out, ITrace* trace, IScriptLoader* loader,
                                            const char* file, IGlobal* hub);

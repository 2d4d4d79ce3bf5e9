// The player-combat system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct IThing;
struct IThingPart;

struct IPKSystem
{
    virtual void Release() = 0;
    // A player-combat part (THINGPART_PK) already created for
    // the master (its Create has run with context and length); null for a
    // null master. The caller ends it with Release.
    virtual IThingPart* CreatePart(IThing* master, const char* context, int length) = 0;
};

// Writes the new system into *out.
typedef BOOL (*PFN_CreatePKSystem)(IPKSystem** out, IGlobal* hub);

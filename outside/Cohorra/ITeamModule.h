// The team-play module.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

struct ITeamModule
{
    virtual void Release() = 0;
};

// Writes the new module into *out; version must be 1.
typedef BOOL (*PFN_CreateCohorra)(DWORD version, IGlobal* hub, ITeamModule** out);

// The work-skill system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

struct IWorkSkillSystem
{
    virtual void Release() = 0;
};

// Writes the new system into *out; the client passes 0 as the last argument.
typedef BOOL (*PFN_CreateWorkSkillSystemObject)(IWorkSkillSystem** out, IGlobal* hub, int reserved);

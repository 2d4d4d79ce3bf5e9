// The work-skill system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct IThingPart;

struct IWorkSkillSystem
{
    virtual void Release() = 0;
    // Writes a new work-skill part (THINGPART_WORKSKILL) into
    // *out; FALSE for a null out. The caller hands it its master with
    // IThingPart::Create and ends it with Release.
    virtual BOOL CreatePart(IThingPart** out) = 0;
};

// Writes the new system into *out; the client passes 0 as the last argument.
typedef BOOL (*PFN_CreateWorkSkillSystemObject)(IWorkSkillSystem** out, IGlobal* hub, int reserved);

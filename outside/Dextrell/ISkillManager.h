// The skill manager. Slots the client does not call are placeholders.
#pragma once

#include "platform/include/windows.h"

class IGlobal;
struct IThingPart;

struct ISkillManager
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Reserved6() {}
    virtual void Reserved7() {}
    virtual void Reserved8() {}
    virtual void Reserved9() {}
    virtual void Reserved10() {}
    virtual void Release() = 0;
    // A new skill part (THINGPART_SKILL), used without
    // IThingPart::Create (it then has no master); the caller ends it with Release.
    virtual IThingPart* CreatePart() = 0;
};

// Writes the new manager into *out; version must be 1.
typedef BOOL (*PFN_CreateSkillManager)(DWORD version, ISkillManager** out, IGlobal* hub);

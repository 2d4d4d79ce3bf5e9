// The interaction system. Slots the client does not call are placeholders.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

struct IInteractSystem
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Release() = 0;
};

// Writes the new system into *out; version must be 1.
typedef BOOL (*PFN_CreateMingarra)(DWORD version, IGlobal* hub, IInteractSystem** out);

// The resource manager. Slots the client does not call are placeholders.
#pragma once

#include "platform/include/windows.h"

struct ITrace;

struct IResMgr
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Reserved5() {}
    virtual void Release() = 0;
};

// Writes the new manager into *out; version must be 5. The trace object may be null.
typedef BOOL (*PFN_CreateResMgr)(DWORD version, ITrace* trace, IResMgr** out);

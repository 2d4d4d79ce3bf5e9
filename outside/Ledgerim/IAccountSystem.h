// The account system. Slots the client does not call are placeholders.
#pragma once

#include "platform/include/windows.h"

struct IAccountSystem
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
    virtual void Release() = 0;
};

// Writes the new system into *out; version must be 1.
typedef BOOL (*PFN_CreateLedgerim)(DWORD version, IAccountSystem** out);

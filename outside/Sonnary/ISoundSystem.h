// The sound system. Slots the client does not call are placeholders.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

struct ISoundSystem
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Reserved2() {}
    virtual void Reserved3() {}
    virtual void Reserved4() {}
    virtual void Release() = 0;
};

// Writes the new system into *out; the client passes 16 as the last argument.
typedef BOOL (*PFN_CreateSound)(IGlobal* hub, ISoundSystem** out, int setting);

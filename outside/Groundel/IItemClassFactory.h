// The item class factory: it makes the map-item views. Slots the client does not call are placeholders.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

struct IItemClassFactory
{
    virtual void Reserved0() {}
    virtual void Reserved1() {}
    virtual void Release() = 0;
};

// Writes the new factory into *out; version must be 3.
typedef BOOL (*PFN_CreateItemClassFactory)(DWORD version, IItemClassFactory** out, IGlobal* hub);

// The medicine system. The client calls nothing on it and forgets it; the
// library frees what it handed out when it is unloaded.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

struct IMedicineSystem
{
    virtual void Reserved0() {}
};

// Writes the new system into *out; version must be 2.
typedef BOOL (*PFN_CreateTonicar)(DWORD version, IGlobal* hub, IMedicineSystem** out);

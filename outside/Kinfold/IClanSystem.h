// The clan system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

struct IClanSystem
{
    virtual void Release() = 0;
};

// Writes the new system into *out; version must be 1.
typedef BOOL (*PFN_getKinfoldInstance)(DWORD version, IGlobal* hub, IClanSystem** out);

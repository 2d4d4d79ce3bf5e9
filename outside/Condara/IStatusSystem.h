// The status system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

struct IStatusSystem
{
    virtual void Release() = 0;
};

// Writes the new system into *out; the client passes 0 as the last argument.
typedef BOOL (*PFN_CreateStatusSysObject)(IStatusSystem** out, IGlobal* hub, int reserved);

// The NPC trade system.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

struct INpcTradeSystem
{
    virtual void Release() = 0;
};

// Writes the new system into *out; version must be 1.
typedef BOOL (*PFN_CreateNpcBartrel)(DWORD version, IGlobal* hub, INpcTradeSystem** out);

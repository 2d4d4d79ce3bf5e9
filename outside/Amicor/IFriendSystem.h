// The first interface of the friend library, and the library's factory.
#pragma once

#include "outside/Amicor/IFriendSystem2.h"
#include "outside/Amicor/IFriendSystem3.h"
#include "platform/include/windows.h"

class IGlobal;

struct IFriendSystem
{
    virtual void Release() = 0;
};

// Writes the three interfaces; version must be 1. The client takes success
// only when all three are set.
typedef BOOL (*PFN_CreateAmicor)(DWORD version, IGlobal* hub, IFriendSystem** first, IFriendSystem2** second,
                                 IFriendSystem3** third);

// The container manager.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

struct IContainerManager
{
    virtual void Release() = 0;
};

// Writes the new manager into *out.
typedef BOOL (*PFN_CreateContainerMgr)(IContainerManager** out, IGlobal* hub);

// The container manager: makes containers and finds them by id.
#pragma once

#include "platform/include/windows.h"
#include "include/things/SCONTAINER_CREATE_CONTEXT.h"

class IGlobal;
struct IContainer;

struct IContainerManager
{
    // Also ends every container still alive: their owners release them first.
    virtual void Release() = 0;
    // A new, inactive, empty container with the context's id;
    // its type and the last three words are kept and not read. Null for a null
    // context, a length below 20, or an id that a live container already has
    // (one id names one container).
    virtual IContainer* CreateContainer(const SCONTAINER_CREATE_CONTEXT* context, int length) = 0;
    // The live container of that id, or null.
    virtual IContainer* GetContainer(DWORD containerId) = 0;
};

// Writes the new manager into *out. The hub may be null: the containers then
// fire no votes. Votes go to the hub's m_pEventServer as it is at the time.
typedef BOOL (*PFN_CreateContainerMgr)(IContainerManager** out, IGlobal* hub);

// The user-interface module. Its factory hands out nothing: the module
// reaches the client through the hub.
#pragma once

#include "platform/include/windows.h"

class IGlobal;

// version must be 2.
typedef BOOL (*PFN_CreatePlaycore)(DWORD version, IGlobal* hub);

// What a container is made from, handed to IContainerManager::CreateContainer
// with the length 20. The last three words belong to the container library.
#pragma once

#include "platform/include/windows.h"

struct SCONTAINER_CREATE_CONTEXT
{
    DWORD dwContainerID = 0;
    DWORD dwContainerType = 0;
    DWORD dwWord3 = 1; // 0 for a loot box's containers, 1 for the containers of parts
    DWORD dwWord4 = 1;
    DWORD dwWord5 = 0; // every user sets 1
};
static_assert(sizeof(SCONTAINER_CREATE_CONTEXT) == 20);

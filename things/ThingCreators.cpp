#include "things/ThingCreators.h"

THING_CREATOR g_PrivateThingCreators[THINGCLASS_MAX] = {
    nullptr,                     // 0 none
    CreateHero,                  // 1 the local player
    nullptr,                     // 2
    nullptr,                     // 3 no class
    CreateGoodsByPrivateContext, // 4
    nullptr,                     // 5
    nullptr,                     // 6
    nullptr,                     // 7
};

THING_CREATOR g_PublicThingCreators[THINGCLASS_MAX] = {
    nullptr,                    // 0 none
    CreateActor,                // 1 another player
    CreateMonster,              // 2
    nullptr,                    // 3 no class
    CreateGoodsByPublicContext, // 4
    CreateChunnel,              // 5 portal
    CreateBox,                  // 6 loot box
    CreateStall,                // 7 market stall
};

// A class whose thing is not built in this library yet makes nothing.
IThing* CreateHero(DWORD, DWORD, const void*, int)
{
    return nullptr;
}

IThing* CreateActor(DWORD, DWORD, const void*, int)
{
    return nullptr;
}

IThing* CreateMonster(DWORD, DWORD, const void*, int)
{
    return nullptr;
}

IThing* CreateGoodsByPrivateContext(DWORD, DWORD, const void*, int)
{
    return nullptr;
}

IThing* CreateGoodsByPublicContext(DWORD, DWORD, const void*, int)
{
    return nullptr;
}

IThing* CreateChunnel(DWORD, DWORD, const void*, int)
{
    return nullptr;
}

IThing* CreateBox(DWORD, DWORD, const void*, int)
{
    return nullptr;
}

IThing* CreateStall(DWORD, DWORD, const void*, int)
{
    return nullptr;
}

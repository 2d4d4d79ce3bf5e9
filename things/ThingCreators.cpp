#include "things/ThingCreators.h"
#include "things/CBox.h"
#include "things/CChunnel.h"
#include "things/CStall.h"
#include "things/GoodsCreators.h"

#include <new>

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

// The creators of class 1 are in ActorCreators.cpp, that of class 2 in MonsterCreator.cpp.

IThing* CreateGoodsByPrivateContext(DWORD uidLow, DWORD uidHigh, const void* context, int length)
{
    return CreateGoods(true, uidLow, uidHigh, context, length);
}

IThing* CreateGoodsByPublicContext(DWORD uidLow, DWORD uidHigh, const void* context, int length)
{
    return CreateGoods(false, uidLow, uidHigh, context, length);
}

namespace {
// Portals, boxes and stalls: uid, public context, the class's Create; a
// failure of either releases the thing. No trace.
template <class T> IThing* CreateMapThing(DWORD uidLow, DWORD uidHigh, const void* context, int length)
{
    T* thing = new (std::nothrow) T;
    if (!thing)
        return nullptr;
    thing->SetUID(uidLow, uidHigh);
    if (!thing->OnSetPublicContext(context, length) || !thing->Create())
    {
        thing->Release();
        return nullptr;
    }
    return thing;
}
} // namespace

IThing* CreateChunnel(DWORD uidLow, DWORD uidHigh, const void* context, int length)
{
    return CreateMapThing<CChunnel>(uidLow, uidHigh, context, length);
}

IThing* CreateBox(DWORD uidLow, DWORD uidHigh, const void* context, int length)
{
    return CreateMapThing<CBox>(uidLow, uidHigh, context, length);
}

IThing* CreateStall(DWORD uidLow, DWORD uidHigh, const void* context, int length)
{
    return CreateMapThing<CStall>(uidLow, uidHigh, context, length);
}

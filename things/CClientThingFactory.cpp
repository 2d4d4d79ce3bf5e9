/*
 * Makes things by looking up a creator function under the class id, then sends the new thing its
 * created message. Private and public contexts use separate tables, and only the public path can
 * hold the message back. An unknown class or a failed creator leaves a trace and gives null.
 * Release takes down the library's shared state before the factory itself.
 */
#include "things/CClientThingFactory.h"
#include "things/CMetasoulManager.h"
#include "common/TraceFormat.h"
#include "things/CBoxPopedomManager.h"
#include "things/CLibrarySubscriptions.h"
#include "include/things/IMonster.h"
#include "include/things/IThingClass.h"
#include "things/ThingCreators.h"
#include "things/ThingGlobals.h"
#include "include/things/ThingMessages.h"

namespace {
IThing* Create(const THING_CREATOR* table, DWORD thingClassId, DWORD uidLow, DWORD uidHigh,
               const void* context, int length)
{
    // The range check must come before the indexing. An empty slot in the table is treated like an
    // unknown id.
    THING_CREATOR creator = thingClassId < THINGCLASS_MAX ? table[thingClassId] : nullptr;
    if (!creator)
    {
        TraceFormat(&g_ThingTrace, "CreateThing() : dwThingClassID = %d is Invalid!",
                    static_cast<int>(thingClassId));
        return nullptr;
    }
    IThing* thing = creator(uidLow, uidHigh, context, length);
    if (!thing)
        TraceFormat(&g_ThingTrace, "CreateThing() : dwThingClassID = %d Failed!",
                    static_cast<int>(thingClassId));
    return thing;
}

// A public monster of the silent type announces itself later, when its view is made.
bool IsSilentMonster(IThing* thing)
{
    IThingClass* info = thing->GetThingClassInfo();
    // The thing's own class descriptor decides, since the cast to IMonster below checks nothing.
    if (!info || info->GetThingClassID() != THINGCLASS_MONSTER)
        return false;
    return static_cast<IMonster*>(thing)->GetMonsterType() == MONSTER_TYPE_SILENT_CREATE;
}
} // namespace

IThing* CClientThingFactory::CreateThingByPrivateContext(DWORD thingClassId, DWORD uidLow, DWORD uidHigh,
                                                         const void* context, int length)
{
    IThing* thing = Create(g_PrivateThingCreators, thingClassId, uidLow, uidHigh, context, length);
    // Sent only once the creator has returned, so handlers see a finished thing.
    // CBoxPopedomManager subscribes to this same message id to settle its pending boxes.
    if (thing)
        thing->OnMessage(THINGMSG_ACTION_CREATED, context, length);
    return thing;
}

IThing* CClientThingFactory::CreateThingByPublicContext(DWORD thingClassId, DWORD uidLow, DWORD uidHigh,
                                                        const void* context, int length)
{
    IThing* thing = Create(g_PublicThingCreators, thingClassId, uidLow, uidHigh, context, length);
    if (thing && !(thingClassId == THINGCLASS_MONSTER && IsSilentMonster(thing)))
        thing->OnMessage(THINGMSG_ACTION_CREATED, context, length);
    return thing;
}

void CClientThingFactory::Release()
{
    // Drops the manager's own subscription and clears its flag before RemoveAll runs, so a later
    // Init will subscribe again.
    CBoxPopedomManager::Instance().Reset();
    // The metasouls hold effects of a library that goes before this one.
    g_MetasoulManager.Clear();
    CLibrarySubscriptions::RemoveAll();
    delete this;
}

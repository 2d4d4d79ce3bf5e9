/*
 * Guards the calls that parts and their creators make: a null master, creature, part, event or
 * event server ends in FALSE or in no call to the server.
 */
#include "things/PartLife.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "common/TraceFormat.h"
#include "include/things/ICreature.h"
#include "include/things/IThingClass.h"
#include "include/things/IThingPart.h"
#include "things/ThingGlobals.h"
#include "include/things/ThingTypes.h"

namespace {
IThingClass* ClassOf(IThing* master)
{
    return master ? master->GetThingClassInfo() : nullptr;
}
} // namespace

BOOL IsActorMaster(IThing* master)
{
    IThingClass* info = ClassOf(master);
    return info && info->GetThingClassID() == THINGCLASS_ACTOR ? TRUE : FALSE;
}

BOOL IsCreatureMaster(IThing* master)
{
    IThingClass* info = ClassOf(master);
    return info && info->IsCreature() ? TRUE : FALSE;
}

BOOL AttachPart(ICreature* creature, IThingPart* part)
{
    if (!part)
        return FALSE;
    if (creature && creature->AddPart(part))
        return TRUE;
    // The creature did not take the part, so it ends here; after FALSE the caller must treat its
    // own pointer as dead.
    part->Release();
    return FALSE;
}

BOOL TakePartMessage(IEvent* event, const char* className, int minimum, const void** data, int* length)
{
    if (!event || !data || !length)
        return FALSE;
    int size = 0;
    const void* bytes = event->GetData(&size);
    // A null buffer or a negative length counts as length 0, so with a minimum of 0 the call still
    // succeeds and may hand out a null pointer.
    if (!bytes || size < 0)
        size = 0;
    if (size < minimum)
    {
        // With a minimum of 8, a 5-byte message ends here, and *data and *length keep the values
        // they had.
        TraceFormat(&g_ThingTrace, "%s::OnAction 收到不完整消息,长度(%d)", className, size);
        return FALSE;
    }
    *data = bytes;
    *length = size;
    return TRUE;
}

void SubscribeMasterAction(IActionSink* sink, WORD message, BYTE srcType, IThing* master,
                           const char* description)
{
    if (IEventServer* server = ThingEventServer(); server && master)
        server->SubscribeAction(sink, message, srcType, master, description);
}

void UnsubscribeMasterAction(IActionSink* sink, WORD message, BYTE srcType, IThing* master)
{
    if (IEventServer* server = ThingEventServer(); server && master)
        server->UnsubscribeAction(sink, message, srcType, master);
}

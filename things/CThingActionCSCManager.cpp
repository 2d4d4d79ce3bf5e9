#include "things/CThingActionCSCManager.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "things/CLibrarySubscriptions.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"
#include "include/things/IThing.h"
#include "include/things/ThingMessages.h"

CThingActionCSCManager g_ThingActionCSCManager;

// Built whenever there is an event server; the subscription's own answer
// is not asked.
BOOL CThingActionCSCManager::Build()
{
    if (!g_pThingFacade || !g_pThingFacade->GetEventServer())
        return FALSE;
    CLibrarySubscriptions::SubscribeAction(this, THINGMSG_CSC_RELEASE, EVENT_SRC_THING, nullptr,
                                           "CThingActionCSCManager::Build");
    return TRUE;
}

void CThingActionCSCManager::OnAction(IEvent* event)
{
    if (!event)
        return;
    int length = -1;
    const void* data = event->GetData(&length);
    // The receiver hands a set pointer with length 0 for a message without
    // payload; a payload means some other use of the id.
    auto* thing = static_cast<IThing*>(event->GetSource());
    if (data && length == 0 && thing)
        thing->Release();
}

#include "things/CThingActionCSCManager.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "things/CLibrarySubscriptions.h"
#include "include/things/IThing.h"
#include "include/things/ThingMessages.h"

CThingActionCSCManager g_ThingActionCSCManager;

BOOL CThingActionCSCManager::Build()
{
    return CLibrarySubscriptions::SubscribeAction(this, THINGMSG_CSC_RELEASE, EVENT_SRC_THING, nullptr,
                                                  "CThingActionCSCManager::Build")
               ? TRUE
               : FALSE;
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

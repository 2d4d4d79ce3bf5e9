/*
 * Defines the library's shared globals and looks up the event server afresh on each call.
 */
#include "things/ThingGlobals.h"
#include "things/CThingFacade.h"

IGlobal* g_pGlobal = nullptr;
ITraceHelper g_ThingTrace;
CThingFacade* g_pThingFacade = nullptr;

IEventServer* ThingEventServer()
{
    return g_pThingFacade ? g_pThingFacade->GetEventServer() : nullptr;
}

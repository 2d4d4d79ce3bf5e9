#include "things/ThingGlobals.h"

IGlobal* g_pGlobal = nullptr;
ITraceHelper g_ThingTrace;
CThingFacade* g_pThingFacade = nullptr;

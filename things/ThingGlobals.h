// The library's own globals. Everything of Entrava reaches the program
// through g_pThingFacade (and g_pGlobal for the few hub members it reads
// directly); every trace line goes through g_ThingTrace.
#pragma once

#include "include/shell/ITraceHelper.h"

class IGlobal;
class CThingFacade;
struct IEventServer;

extern IGlobal* g_pGlobal;        // kept for the library's whole life, never released
extern ITraceHelper g_ThingTrace; // borrows the program's trace object
extern CThingFacade* g_pThingFacade;

// The facade's event server; null without a facade or a server.
IEventServer* ThingEventServer();

#include "things/CreatureActionCSCManager.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

CreatureActionCSCManager g_CreatureActionCSCManager;

BOOL CreatureActionCSCManager::Create()
{
    if (!g_pThingFacade || !g_pThingFacade->GetEventServer())
        return FALSE;
    return TRUE;
}

#include "things/CCreatureActionManager.h"
#include "things/CThingFacade.h"
#include "things/ThingGlobals.h"

CCreatureActionManager g_CreatureActionManager;

BOOL CCreatureActionManager::Create()
{
    if (!g_pThingFacade || !g_pThingFacade->GetEventServer())
        return FALSE;
    return TRUE;
}

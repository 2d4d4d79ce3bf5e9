/*
 * Returns the hero to the normal state, places its view at its current location and sends the
 * stand message.
 */
#include "things/CNormalHeroController.h"
#include "include/things/IActor.h"
#include "include/things/IHeroState.h"
#include "things/CBufferArchive.h"
#include "things/CMapItemViewHelper.h"
#include "things/ClientMessage.h"

namespace {
CNormalHeroController g_NormalHeroController;
}

IHeroController* GetNormalHeroController()
{
    return &g_NormalHeroController;
}

BOOL CNormalHeroController::Run(IActor* hero, intptr_t, intptr_t)
{
    if (!hero)
        return FALSE;
    hero->ChangeState(HEROSTATE_NORMAL, 0, 0);
    DWORD loc = 0;
    // The location is packed in one DWORD; it is split into x and y before the view can be placed.
    hero->GetLoc(&loc);
    int xy[2];
    CMapItemViewHelper::Unpack(loc, xy);
    CMapItemViewHelper(hero->GetMapItemView()).PlaceAt(xy[0], xy[1]);
    BYTE buffer[16];
    CBufferArchive archive(buffer, sizeof buffer);
    WriteMainActionHead(archive, THINGMSG_CSC_STAND);
    SendClientMessage(archive);
    return TRUE;
}

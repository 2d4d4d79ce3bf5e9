/*
 * Redraws a player's equipment whenever a look message or a robe response arrives for that player,
 * then tells the ride about it. A look message brings the whole look and its flag, which is
 * remembered; a later robe response uses that flag to decide whether the lord's robe may be drawn.
 * Both handlers need the configuration manager and do nothing without it.
 */
#include "things/CActorPart_Equip.h"
#include "include/things/ThingTypes.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "outside/Holdcask/IContainer.h"
#include "things/CThingFacade.h"
#include "things/EquipLook.h"
#include "things/PartLife.h"
#include "things/ThingGlobals.h"

namespace {
const char* const kDescription = "CActorPart_Equip::Create";
} // namespace

BOOL CActorPart_Equip::Create(IThing* master, const char*, int)
{
    if (!IsActorMaster(master))
        return FALSE;
    m_pMaster = master;
    IEventServer* server = ThingEventServer();
    if (!server)
        return FALSE;
    server->SubscribeAction(this, MSG_EQUIP_LOOK, EVENT_SRC_ACTOR, master, kDescription);
    server->SubscribeResponse(this, MSG_EQUIP_RESPONSE, EVENT_SRC_ACTOR, master, kDescription);
    server->SubscribeResponse(this, MSG_CONTAINER_BIND, EVENT_SRC_ACTOR, master, kDescription);
    return TRUE;
}

void CActorPart_Equip::Release()
{
    // Without a master, as after a refused Create, there is no subscription to take back.
    if (IEventServer* server = ThingEventServer(); server && m_pMaster)
    {
        server->UnsubscribeAction(this, MSG_EQUIP_LOOK, EVENT_SRC_ACTOR, m_pMaster);
        server->UnsubscribeResponse(this, MSG_EQUIP_RESPONSE, EVENT_SRC_ACTOR, m_pMaster);
        server->UnsubscribeResponse(this, MSG_CONTAINER_BIND, EVENT_SRC_ACTOR, m_pMaster);
    }
    OnRelease();
    delete this;
}

void CActorPart_Equip::OnAction(IEvent* event)
{
    SEQUIP_LOOK look;
    if (!ReadEquipLook(event, &look) || !g_pThingFacade || !g_pThingFacade->GetConfigManager())
        return;
    DrawEquipLook(m_pMaster, look);
    m_nLookFlag = static_cast<int>(look.dwFlag);
    // The robe goes on after the look has been drawn, and only when the look's flag is 0.
    if (m_nLookFlag == 0)
        DrawLordRobe(m_pMaster);
    NotifyRideOfLook(m_pMaster, TRUE, look.dwFlag, look.dwGoodsID[EQUIP_LOOK_PLACES - 1]);
}

bool CActorPart_Equip::IsCostumeShown()
{
    // The player's equipment part is this one, which names no costume
    // container; a part that does answers for it.
    auto* column = dynamic_cast<IContainerPart*>(MasterPart(m_pMaster, THINGPART_EQUIP));
    IContainer* costume =
        column
            ? column->GetSubContainer(static_cast<DWORD>(MasterProp(m_pMaster, THINGPROP_COSTUME_CONTAINER)))
            : nullptr;
    if (costume && costume->GetFlag() != 0)
        return true;
    // With no flagged costume container, the flag of the last look message decides; before the
    // first one it is 0, so the robe may be drawn.
    return m_nLookFlag != 0;
}

void CActorPart_Equip::OnResponse(IEvent* event)
{
    // Only the low 16 bits of the id are compared, so the upper bits make no difference.
    if (!event || static_cast<WORD>(event->GetMsgID() & 0xFFFF) != MSG_EQUIP_RESPONSE)
        return;
    WORD value = 0;
    if (!ReadEquipResponse(event, &value) || !g_pThingFacade || !g_pThingFacade->GetConfigManager() ||
        value != EQUIP_RESPONSE_ROBE)
        return;
    if (!IsCostumeShown())
        DrawLordRobe(m_pMaster);
    NotifyRideOfLook(m_pMaster, FALSE, 0, 0);
}

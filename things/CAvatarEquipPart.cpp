/*
 * Runs a player's costume container: creates it, votes on what may go into it and applies look
 * messages to the player's appearance. CreateAvatarContainer sets up the container, the
 * subscriptions and the bind monitor, and Release takes them down again. OnAction and OnVote work
 * on the master and container stored there.
 */
#include "things/CAvatarEquipPart.h"
#include "include/things/IEquipment.h"
#include "include/things/IThingClass.h"
#include "include/things/ThingTypes.h"
#include "outside/Bellvar/IEventServer.h"
#include "things/CThingFacade.h"
#include "things/EquipLook.h"
#include "things/PartContainers.h"
#include "things/PartLife.h"
#include "things/PartTip.h"
#include "things/ThingGlobals.h"

BOOL CAvatarEquipPart::CreateAvatarContainer(IThing* master)
{
    if (!IsActorMaster(master))
        return FALSE;
    m_pMaster = master;
    m_Binder.SetMaster(master);
    m_pContainer =
        CreatePartContainer(static_cast<DWORD>(MasterProp(master, THINGPROP_COSTUME_CONTAINER)), 9);
    if (!m_pContainer)
        return FALSE;
    IEventServer* server = ThingEventServer();
    // The container already exists at this point, so this way out has to drop it again.
    if (!server)
    {
        DropPartContainer(m_pContainer);
        return FALSE;
    }
    server->SubscribeAction(this, MSG_EQUIP_LOOK, EVENT_SRC_ACTOR, master,
                            "CAvatarEquipPart::CreateAvatarContainer");
    SubscribeContainerVote(this, 0, m_pContainer, "CAvatarEquipPart::CreateAvatarContainer");
    m_Binder.SubscribeBindMsg();
    m_Binder.StartBindMonitor();
    return TRUE;
}

void CAvatarEquipPart::Release()
{
    if (IEventServer* server = ThingEventServer())
    {
        if (m_pMaster)
            server->UnsubscribeAction(this, MSG_EQUIP_LOOK, EVENT_SRC_ACTOR, m_pMaster);
        // Unsubscribing names the container, so it comes before the container's release, which
        // happens even without an event server.
        UnsubscribeContainerVote(this, 0, m_pContainer);
        m_Binder.UnsubscribeBindMsg();
        m_Binder.StopBindMonitor();
    }
    ReleasePartContainer(m_pContainer);
}

void CAvatarEquipPart::OnAction(IEvent* event)
{
    SEQUIP_LOOK look;
    if (!ReadEquipLook(event, &look) || !g_pThingFacade || !g_pThingFacade->GetConfigManager())
        return;
    DrawEquipLook(m_pMaster, look);
    m_nLookFlag = static_cast<int>(look.dwFlag);
    if (m_nLookFlag == 0)
        DrawLordRobe(m_pMaster);
    // Last, so that the ride is told once the look and, for flag 0, the robe have been drawn.
    NotifyRideOfLook(m_pMaster, FALSE, 0, 0);
}

BOOL CAvatarEquipPart::OnVote(IEvent* event)
{
    SCONTAINER_VOTE vote;
    if (!ReadContainerVote(event, &vote) || !g_pThingFacade)
        return FALSE;
    IThing* thing = g_pThingFacade->GetEquipment(vote.dwGoodsUIDLow, vote.dwGoodsUIDHigh);
    auto* equipment = dynamic_cast<IEquipment*>(thing);
    if (!equipment)
        return FALSE;
    // Checked before the costume test, so goods bound for another container do not bring up the
    // tip below.
    if (vote.dwContainerID != static_cast<DWORD>(MasterProp(m_pMaster, THINGPROP_COSTUME_CONTAINER)))
        return FALSE;
    if (!equipment->GetAvatar())
        return RefuseWithTip(m_pMaster, "此装备位置错误，无法装备！");
    return equipment->CanEquip(m_pMaster, vote.nPosition);
}

/*
 * Checks where an event comes from, sets up and takes down a guardian part's container, and
 * resolves a goods vote to an equipment record. Creation and release form a pair and need the same
 * sink, since votes 0 and 3 are unsubscribed by sink and container.
 */
#include "things/GuardianParts.h"
#include "outside/Bellvar/IEvent.h"
#include "include/config/IConfigManager.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "include/things/IEquipment.h"
#include "things/CThingFacade.h"
#include "things/PartContainers.h"
#include "things/PartLife.h"
#include "things/ThingGlobals.h"

BOOL IsFromMaster(IEvent* event, IThing* master)
{
    if (!event || !master)
        return FALSE;
    IThing* source = static_cast<IThing*>(event->GetSource());
    // A null source fails the comparison because master is not null here, so IsActorMaster is
    // asked only about the master itself.
    return source == master && IsActorMaster(source) ? TRUE : FALSE;
}

BOOL CreateGuardianContainer(IContainer*& container, DWORD containerId, DWORD containerType, IVoteSink* sink,
                             const char* description)
{
    container = CreatePartContainer(containerId, containerType);
    if (!container)
        return FALSE;
    // The facade needs no check: CreatePartContainer returns null without one.
    if (!g_pThingFacade->GetEventServer())
    {
        DropPartContainer(container);
        return FALSE;
    }
    SubscribeContainerVote(sink, 0, container, description);
    SubscribeContainerVote(sink, 3, container, description);
    return TRUE;
}

void ReleaseGuardianContainer(IContainer*& container, IVoteSink* sink, int places)
{
    // The votes go first, because ReleasePartContainer sets the pointer to null and unsubscribing
    // does nothing without a container.
    UnsubscribeContainerVote(sink, 0, container);
    UnsubscribeContainerVote(sink, 3, container);
    ReleasePartContainer(container, places);
}

const SEQUIPMENT_CONFIG* GuardianVoteRecord(IEvent* event, SCONTAINER_VOTE* vote)
{
    if (!ReadContainerVote(event, vote) || !g_pThingFacade)
        return nullptr;
    auto* goods =
        static_cast<IEquipment*>(g_pThingFacade->GetEquipment(vote->dwGoodsUIDLow, vote->dwGoodsUIDHigh));
    IConfigManager* config = g_pThingFacade->GetConfigManager();
    if (!goods || !config)
        return nullptr;
    return config->GetEquipmentConfig(static_cast<int>(goods->GetGoodsID()), 0);
}

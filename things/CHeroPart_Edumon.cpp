/*
 * Waits for message 0x1095 about its master, makes the container on the first usable one, and then
 * answers votes on what may enter it. Create only subscribes, so the part can live for a while, or
 * for good, without a container. Release ends the subscription first, then gives up the container,
 * and deletes the object last.
 */
#include "things/CHeroPart_Edumon.h"
#include "outside/Bellvar/IEvent.h"
#include "outside/Bellvar/IEventServer.h"
#include "common/TraceFormat.h"
#include "include/config/SEQUIPMENT_CONFIG.h"
#include "include/things/ICreature.h"
#include "things/CBufferArchive.h"
#include "things/CThingFacade.h"
#include "things/GuardianParts.h"
#include "things/PartContainers.h"
#include "things/PartLife.h"
#include "things/ThingGlobals.h"

namespace {
const WORD MSG_GUARDIAN = 0x1095;
const WORD SUB_COLUMN = 6;
const int COLUMN_LENGTH = 10; // u16 sub-command, u32 flag, u32 container id
const DWORD COLUMN_TYPE = 8;
const int SUBCLASS_GUARDIAN = 24;
const int SUBCLASS_GUARDIAN_CORE = 25;
const int LAST_PLACE = 7;
} // namespace

BOOL CHeroPart_Edumon::Create(IThing* master, const char*, int)
{
    m_pMaster = master;
    SubscribeMasterAction(this, MSG_GUARDIAN, EVENT_SRC_ACTOR, master,
                          "CHeroPart_Edumon::__SubscribeBindMsg");
    return TRUE;
}

void CHeroPart_Edumon::Release()
{
    UnsubscribeMasterAction(this, MSG_GUARDIAN, EVENT_SRC_ACTOR, m_pMaster);
    ReleaseGuardianContainer(m_pContainer, this, -1);
    OnRelease();
    delete this;
}

void CHeroPart_Edumon::OnAction(IEvent* event)
{
    if (!IsFromMaster(event, m_pMaster))
        return;
    int length = 0;
    const void* data = event->GetData(&length);
    // The whole layout or nothing: a shorter message is not read.
    if (!data || length < COLUMN_LENGTH)
        return;
    CBufferArchive reader(data, length);
    WORD sub = 0;
    DWORD flag = 0, containerId = 0;
    if (!ArchiveRead(reader, sub) || !ArchiveRead(reader, flag) || !ArchiveRead(reader, containerId))
        return;
    // A message read whole still makes no column when its flag or its container id is zero.
    if (sub != SUB_COLUMN || !flag || !containerId)
        return;
    TraceFormat(&g_ThingTrace, "守护神仓库背包栏 id %u", containerId);
    CreateColumn(containerId);
}

BOOL CHeroPart_Edumon::CreateColumn(DWORD containerId)
{
    // One column for the part's life: once m_pContainer is set, a later message changes nothing,
    // even if it names another id.
    if (m_pContainer || !IsActorMaster(m_pMaster) || !g_pThingFacade->GetContainerManager())
        return FALSE;
    return CreateGuardianContainer(m_pContainer, containerId, COLUMN_TYPE, this, "CHeroPart_Edumon::Create");
}

BOOL CHeroPart_Edumon::OnVote(IEvent* event)
{
    SCONTAINER_VOTE vote;
    const SEQUIPMENT_CONFIG* record = GuardianVoteRecord(event, &vote);
    if (!record)
        return FALSE;
    const int subclass = record->Goods.nGoodsSubClass;
    const int place = vote.nPosition;
    // Each subclass has its own places: 24 at place 0 fails the range test, 25 at place 3 fails
    // the second branch, and any other subclass fails everywhere.
    if (subclass == SUBCLASS_GUARDIAN)
    {
        if (place < 1 || place > LAST_PLACE)
            return FALSE;
    }
    else if (subclass != SUBCLASS_GUARDIAN_CORE || place != 0)
        return FALSE;
    // This check must stay ahead of the static_cast below, which does not verify the type itself.
    if (!IsCreatureMaster(m_pMaster))
        return FALSE;
    return static_cast<ICreature*>(m_pMaster)->GetPropNum(THINGPROP_GUARDIAN_LEVEL) > 0 ? TRUE : FALSE;
}

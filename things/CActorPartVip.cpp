/*
 * Listens for one action message about its player, keeps the first three bytes and passes two of
 * them to the player's view. Create must succeed before messages arrive; Release unsubscribes
 * before deleting, or the event server would keep a dead sink.
 */
#include "things/CActorPartVip.h"
#include "outside/Bellvar/IEventServer.h"
#include "include/things/ThingPartIds.h"
#include "things/CBufferArchive.h"
#include "things/CMapItemViewHelper.h"
#include "things/CThingFacade.h"
#include "things/PartLife.h"
#include "things/PartMaster.h"
#include "things/ThingGlobals.h"

namespace {
const WORD kVipMessage = 0x1075;
// State, level and flag, then seven bytes the client does not read.
const int kVipLength = 10;
} // namespace

BOOL CActorPartVip::Create(IThing* master, const char*, int)
{
    IEventServer* server = ThingEventServer();
    if (!server || !IsActorMaster(master))
        return FALSE;
    m_pMaster = master;
    server->SubscribeAction(this, kVipMessage, EVENT_SRC_ACTOR, m_pMaster, "CActorPart_Train::Create");
    return TRUE;
}

void CActorPartVip::Release()
{
    UnsubscribeMasterAction(this, kVipMessage, EVENT_SRC_ACTOR, m_pMaster);
    delete this;
}

BOOL CActorPartVip::IsVip()
{
    return m_byState == 1 || m_byLevel > 0 ? TRUE : FALSE;
}

void CActorPartVip::OnAction(IEvent* event)
{
    const void* data = nullptr;
    int length = 0;
    if (!TakePartMessage(event, "CActorPartVip", kVipLength, &data, &length))
        return;
    // The reads follow the byte order of the message: state, level, flag. Swapping two of them
    // would swap their meanings. The state is kept for IsVip and does not reach the view.
    CBufferArchive reader(data, length);
    ArchiveRead(reader, m_byState);
    ArchiveRead(reader, m_byLevel);
    ArchiveRead(reader, m_byFlag);
    CMapItemViewHelper view(MasterView(m_pMaster));
    view.SetVipLevel(m_byLevel);
    view.SetVipFlag(m_byFlag);
}
